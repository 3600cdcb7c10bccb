// One wave of an endless run, borrowed from the campaign, and the prize for a milestone.
#pragma once

#include <string>

struct EndlessWave {
    /// From 1, within its campaign level.
    int wave = 0;
    int level = 0;
    bool isBossWave = false;

    static EndlessWave ParseBossWave(int bossNumber);

    bool IsBossWave() const { return isBossWave; }
    /// A rough measure of how hard it is, by which a run is ordered.
    int SumWaveLevel() const { return wave + level; }
    /// The template of its container.
    std::string LevelName() const;
};

/// `Normal` and `Epic` are chests.
enum class EndlessRewardType { Gold, Crystal, Normal, Epic };

struct EndlessRewardInfo {
    EndlessRewardType type = EndlessRewardType::Gold;
    /// The amount.
    int quality = 0;
};
