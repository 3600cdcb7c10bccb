#include "battle/flow/end_game_gold_manager.h"

// PENDING
int EndGameGoldManager::LevelToGoldReward(int, int, int) {
    return 0;
}

// PENDING
int EndGameGoldManager::CampainGoldBossReward(int, int, int, int) {
    return 0;
}

// PENDING
int EndGameGoldManager::TotalCampainGoldReward(int, int, int, int) {
    return 0;
}

// PENDING
int EndGameGoldManager::EndlessGoldBossReward(const std::vector<EndlessWave>&) {
    return 0;
}

// PENDING
int EndGameGoldManager::TotalEndlessGoldReward(int, const std::vector<EndlessWave>&) {
    return 0;
}

// PENDING
int ReviveGold::CampainReviveGold(int, int) {
    return 0;
}

// PENDING
int ReviveGold::EndlessReviveGold(int) {
    return 0;
}
