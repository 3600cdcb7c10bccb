#include "battle/waves/level_manager.h"

// PENDING
int LevelManager::GetWave() const {
    return 1;
}

// PENDING
int LevelManager::GetNumOfWave() const {
    return 0;
}

// PENDING
void LevelManager::StartEndless() {}

// PENDING
void LevelManager::StartLastEndless() {}
