// Draws the waves of the current endless milestone and keeps the player's progress through the
// milestones. A `mileStone` counts from 1, a `mileStoneIndex` from 0.
#pragma once

#include <vector>

#include "battle/endless/endless_wave.h"
#include "core/singletons/singleton.h"

class EndlessLevelGenerator final : public Singleton<EndlessLevelGenerator> {
public:
    static constexpr int MILESTONE_COUNT = 21;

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

    /// Once, until `EnableGenerateLevel`. A resumed run gets new waves and keeps only its place.
    void GenerateLevel(int mileStoneIndex, bool fromLastSave);
    void EnableGenerateLevel() { isGenerated = false; }
    const std::vector<EndlessWave>& Levels() const { return levels; }

    /// Also makes it the current wave.
    const EndlessWave& GetNextWave(int index);
    int WaveIndex() const { return waveIndex; }
    /// The last wave has been handed out. Resuming on it is not enough: its boss is still to come.
    bool IsReachMileStone() const;
    /// The boss waves up to and including the current wave.
    std::vector<EndlessWave> PassedBosses() const;
    void SaveEndless() const;

private:
    std::vector<EndlessWave> levels;
    int waveIndex = 0;
    bool isGenerated = false;
    bool fromLastSaveSet = false;
    bool hasHandedOut = false;
};
