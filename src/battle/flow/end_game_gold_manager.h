// The formulas for the gold that a battle pays and that a revive costs. A `divideRatio` is one of
// the three below; 0 leaves the amount unrounded.
#pragma once

#include <vector>

#include "battle/endless/endless_wave.h"

class EndGameGoldManager {
public:
    static constexpr int FIRST_CLEAR_RATIO = 1;
    static constexpr int REPLAY_RATIO = 10;
    /// For each wave passed in a lost level or an endless run.
    static constexpr int PER_WAVE_RATIO = 100;

    static int LevelToGoldReward(int level, int difficultLevel, int divideRatio);
    static int CampainGoldBossReward(int levelScene, int difficultLevelCampaign, int divideRatio,
                                     int vip);
    /// The sum of the two above.
    static int TotalCampainGoldReward(int levelScene, int difficultLevelCampaign, int divideRatio,
                                      int vip);
    static int EndlessGoldBossReward(const std::vector<EndlessWave>& passedBosses);
    static int TotalEndlessGoldReward(int wave, const std::vector<EndlessWave>& passedBosses);
    /// A fifth more, as the gold subscription pays.
    static int WithSubscription(int gold);
};

class ReviveGold {
public:
    static int CampainReviveGold(int level, int difficultLevelCampaign);
    static int EndlessReviveGold(int stage);
};
