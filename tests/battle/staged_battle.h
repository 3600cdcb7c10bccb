// A fixture for battles whose waves the test controls. The real levels are hidden; a wave is a file
// that the test writes, or else a marker that stays until the test clears it.
#pragma once

#include <filesystem>
#include <fstream>
#include <set>

#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
#include "core/profile/purchases.h"
#include "engine/platform/assets.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

class StagedBattle : public GameTest {
protected:
    using State = GameManager::State;

    StagedBattle() : dataFolder(scratch.Path() + "/data") {
        const std::set<std::string> hidden{"waves", "DataEnemy", "DataRockWave"};
        std::filesystem::create_directories(dataFolder);
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Root())) {
            if (!hidden.contains(entry.path().filename())) {
                std::filesystem::create_symlink(entry, dataFolder / entry.path().filename());
            }
        }
        Assets::SetRoot(dataFolder);
        Run("set firstTutorialPass 1");
        Missing().clear();
        Templates::AddSource([](std::string_view name) -> TemplateBuilder {
            if (name.find('-') == std::string_view::npos || Missing().contains(name)) {
                return {};
            }
            return [](SceneObject& root) { root.tag = MARKER; };
        });
    }

    /// `path` is without ".json".
    void WriteData(const std::string& path, std::string_view json) const {
        const std::filesystem::path file = dataFolder / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    void WriteLevel(int level, int waves) const {
        WriteData(fmt::format("waves/Level{}", level),
                  fmt::format(R"({{"level": {{"level": {}, "waveLength": {}}}}})", level, waves));
    }

    /// Steps until a marker wave is running.
    static SceneObject& AwaitWave() {
        if (!StepUntil([] { return Scenes::FindWithTag(MARKER) != nullptr; })) {
            throw std::runtime_error("no wave has started");
        }
        return *Scenes::FindWithTag(MARKER);
    }

    static void ClearWaves(int count) {
        for (int wave = 0; wave < count; ++wave) {
            AwaitWave().DestroyNow();
        }
    }

    /// Plays a level of one wave to its win, and answers what it paid.
    int WinLevel(int level, int difficulty = 0) {
        WriteLevel(level, 1);
        const int before = GoldBalance();
        Run(fmt::format("battle campaign {} {}", level, difficulty));
        ClearWaves(1);
        Run("until state Win");
        return GoldBalance() - before;
    }

    /// Waves that have neither a file nor a marker.
    static std::set<std::string, std::less<>>& Missing() {
        static std::set<std::string, std::less<>> names;
        return names;
    }

    static int GoldBalance() { return Balance::GOLD.Get(); }
    static GameManager& Battle() { return *GameManager::Instance(); }

private:
    static constexpr std::string_view MARKER = "marker";

    std::filesystem::path dataFolder;
};
