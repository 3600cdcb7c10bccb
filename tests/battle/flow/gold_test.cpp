/*
 * Pins the gold paid for campaign levels, endless runs and revives with tables of inputs and
 * expected sums, without starting a battle.
 */
#include <gtest/gtest.h>

#include "battle/flow/end_game_gold_manager.h"

TEST(BattleGold, CampaignLevelsPayByBandDifficultyAndRatio) {
    // The ratio divides the reward: level 8 pays 2200 at ratio 1 and 220 at ratio 10. Level 0 with
    // ratio 0 still has to give 1000, so that row must not end in a division by zero.
    const struct {
        int level, difficulty, ratio, vip, gold;
    } cases[] = {{1, 0, 1, 0, 1100}, {8, 0, 1, 0, 2200},    {8, 0, 10, 0, 220},
                 {8, 1, 1, 0, 2600}, {25, 1, 10, 0, 400},   {60, 2, 1, 0, 8900},
                 {0, 0, 0, 0, 1000}, {100, 0, 1, 3, 8200},  {101, 0, 1, 0, 5800},
                 {7, 0, 100, 0, 17}, {140, 2, 1, 12, 15000}};
    for (const auto& [level, difficulty, ratio, vip, gold] : cases) {
        EXPECT_EQ(EndGameGoldManager::TotalCampainGoldReward(level, difficulty, ratio, vip), gold)
            << "level " << level;
    }
}

TEST(BattleGold, EndlessRunsPayForWavesAndBosses) {
    for (const auto& [wave, gold] :
         {std::pair{1, 0}, {2, 10}, {5, 40}, {11, 150}, {21, 400}, {50, 1320}}) {
        EXPECT_EQ(EndGameGoldManager::TotalEndlessGoldReward(wave, {}), gold) << "wave " << wave;
    }
    // Wave 1 pays nothing by itself, as the first table shows, so these sums are the boss's share
    // alone.
    for (const auto& [boss, gold] : {std::pair{1, 30}, {2, 40}, {11, 120}, {12, 130}, {35, 240}}) {
        EXPECT_EQ(EndGameGoldManager::TotalEndlessGoldReward(1, {EndlessWave::ParseBossWave(boss)}),
                  gold);
    }
}

TEST(BattleGold, RevivePricesRiseByBand) {
    for (const auto& [level, gold] :
         {std::pair{0, 6000}, {10, 1000}, {11, 2000}, {100, 4000}, {150, 5000}, {151, 6000}}) {
        // The second argument, 2, adds 2000 to the price of the band: level 10 costs 1000 + 2000 =
        // 3000. Levels 0 and 151, on either side of the bands, both take the highest price.
        EXPECT_EQ(ReviveGold::CampainReviveGold(level, 2), gold + 2000) << "level " << level;
    }
    for (const auto& [stage, gold] : {std::pair{1, 1000}, {4, 2000}, {16, 5000}, {24, 6000}}) {
        EXPECT_EQ(ReviveGold::EndlessReviveGold(stage), gold) << "stage " << stage;
    }
}
