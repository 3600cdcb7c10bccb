/*
 * Turns a wave into its level's name and hands out waves by index; the index last asked for
 * decides whether the match has ended.
 */
#include "pvp/match/pvp_level_generator.h"

#include <fmt/format.h>

namespace {

constexpr int MATCH_WAVES = 48;

}  // namespace

std::string PvPLevelData::ToLevelNamePath() const {
    return fmt::format("{}{}-{}", B ? "DataBossCampaign/LevelBoss" : "Level", L, W);
}

const PvPLevelData& PvPLevelGenerator::GetNextWave(int waveIndex) {
    playedIndex = waveIndex;
    return levels.at(waveIndex);
}

bool PvPLevelGenerator::IsLevelEnded() const {
    return playedIndex >= MATCH_WAVES;
}
