// Draws the waves of the current endless milestone and keeps the player's progress through the
// milestones. A `mileStone` counts from 1, a `mileStoneIndex` from 0.
#pragma once

#include <vector>

#include "battle/endless/endless_wave.h"
#include "core/singletons/singleton.h"

class EndlessLevelGenerator final : public Singleton<EndlessLevelGenerator> {
public:
    static int GetSaveMileStone();
    static void SaveMileStone();
    static int GetHighestWave();
    static void SaveHighestWave(int passWave);
    static void ResetHighestWave();
    static void ResetWaveIndex();

    static bool IsReachAllMileStone();
    /// The milestone's number of waves.
    static int GetTargetMileStone(int mileStone);
    static float GetStageProgress(int mileStone);
    static int GetTotalPoints(int mileStone);
    static EndlessRewardInfo GetRewardInfo(int mileStoneIndex);

    std::vector<EndlessWave> PassedBosses() const;
    void SaveEndless();
};
