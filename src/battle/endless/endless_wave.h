// One wave of an endless run, borrowed from the campaign, and the prize for a milestone.
#pragma once

struct EndlessWave {
    /// From 1, within its campaign level.
    int wave = 0;
    int level = 0;
    bool isBossWave = false;
};

/// `Normal` and `Epic` are chests.
enum class EndlessRewardType { Gold, Crystal, Normal, Epic };

struct EndlessRewardInfo {
    EndlessRewardType type = EndlessRewardType::Gold;
    /// The amount.
    int quality = 0;
};
