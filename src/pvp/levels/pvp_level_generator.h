// The 48 waves of a match, which all its players play in the same order: campaign waves that grow
// harder with the league and the wave number, and a boss every sixth wave. The master draws them;
// the others take them in from the level-data event.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/inventory/inventory_types.h"
#include "core/singletons/singleton.h"

struct PvPLevelData {
    /// The campaign level; for a boss, the boss level.
    int L = 0;
    /// The wave within it; for a boss, the boss mode from 1.
    int W = 0;
    bool B = false;

    std::string ToLevelNamePath() const;
    bool operator==(const PvPLevelData&) const = default;
};

class PvPLevelGenerator final : public TSingleton<PvPLevelGenerator> {
public:
    static constexpr int TARGET_MAX_WAVE = 48;
    static constexpr int TARGET_BOSS_WAVE_DELTA = 6;
    static constexpr int CAMPAIN_BOSS_WAVE_DELTA = 4;
    static constexpr int CURRENT_MAX_MULTI_BOSS = 29;

    void CreateLevelData(CPRange cpRange);
    /// An empty text keeps the level there is; one that does not read as a level changes nothing.
    void ParseLevelData(std::string_view jsonLevelData);
    /// Exactly 48 waves, each a wave or a boss that the game has.
    static bool IsValidLevelData(std::string_view jsonLevelData);

    const std::vector<PvPLevelData>& Levels() const { return pvpLevelData; }
    /// Throws beyond the last wave.
    const PvPLevelData& GetNextWave(int waveIndex) const;
    bool IsLevelEnded() const;
    std::string ToJsonString() const;

private:
    static bool IsBossWave(int waveIndex) { return waveIndex % TARGET_BOSS_WAVE_DELTA == 0; }
    static int ValideCPRange(int range);
    void GetAllBossLevels();
    PvPLevelData RandomNormalWave(int range, int wave) const;
    static int RandomNormalLevel(int range, int wave);
    PvPLevelData RandomBossWave(int range, int wave) const;
    int GetRandomBossLevelByCP(int range, int wave) const;
    static int GetRandomBossModeByCP(int range);

    std::vector<PvPLevelData> pvpLevelData;
    int playingWaveIndex = 0;
    std::array<int, CURRENT_MAX_MULTI_BOSS> allBossLevels{};
};

/// The least hit points of a match's enemies, by league and wave.
struct PVPHPCustomize {
    static float GetMinHP(int leagueType, int waveIndex);
};
