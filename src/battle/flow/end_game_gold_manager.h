// The formulas for the gold that a battle pays and that a revive costs. A `divideRatio` is 1 for a
// first clear and 10 for a replay; 0 leaves the amount unrounded.
#pragma once

#include <vector>

#include "battle/endless/endless_wave.h"

class EndGameGoldManager {
public:
    static int LevelToGoldReward(int level, int difficultLevel, int divideRatio);
    static int CampainGoldBossReward(int levelScene, int difficultLevelCampaign, int divideRatio,
                                     int vip);
    /// The sum of the two above.
    static int TotalCampainGoldReward(int levelScene, int difficultLevelCampaign, int divideRatio,
                                      int vip);
    static int EndlessGoldBossReward(const std::vector<EndlessWave>& passedBosses);
    static int TotalEndlessGoldReward(int wave, const std::vector<EndlessWave>& passedBosses);
};

class ReviveGold {
public:
    static int CampainReviveGold(int level, int difficultLevelCampaign);
    static int EndlessReviveGold(int stage);
};
