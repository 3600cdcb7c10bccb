// The names of the templates that levels and waves are loaded by.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace WaveNames {

inline constexpr std::string_view TUTORIAL = "LevelTutorial";
inline constexpr std::string_view TUTORIAL_BOSS = "DataBossCampaign/LevelBossTutorial";

inline std::string Level(int level) {
    return fmt::format("Level{}", level);
}

inline std::string Mission(int mission) {
    return fmt::format("LevelSpecial{}", mission);
}

inline std::string EventLevel(int level) {
    return fmt::format("DataEvent/Level{}", level);
}

/// A wave, from 1, of the level with that template.
inline std::string WaveOf(std::string_view levelName, int wave) {
    return fmt::format("{}-{}", levelName, wave);
}

inline std::string Wave(int level, int wave) {
    return WaveOf(Level(level), wave);
}

/// `difficulty` is 1 to 3.
inline std::string Boss(int level, int difficulty) {
    return fmt::format("DataBossCampaign/LevelBoss{}-{}", level, difficulty);
}

/// `number` is 1 or 2.
inline std::string WorldBoss(int number) {
    return fmt::format("BossWorld{}", number);
}

}  // namespace WaveNames
