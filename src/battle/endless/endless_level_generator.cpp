#include "battle/endless/endless_level_generator.h"

// PENDING
int EndlessLevelGenerator::GetSaveMileStone() {
    return 1;
}

// PENDING
void EndlessLevelGenerator::SaveMileStone() {}

// PENDING
int EndlessLevelGenerator::GetHighestWave() {
    return 0;
}

// PENDING
void EndlessLevelGenerator::SaveHighestWave(int) {}

// PENDING
void EndlessLevelGenerator::ResetHighestWave() {}

// PENDING
void EndlessLevelGenerator::ResetWaveIndex() {}

// PENDING
bool EndlessLevelGenerator::IsReachAllMileStone() {
    return false;
}

// PENDING
int EndlessLevelGenerator::GetTargetMileStone(int) {
    return 10;
}

// PENDING
float EndlessLevelGenerator::GetStageProgress(int) {
    return 0;
}

// PENDING
int EndlessLevelGenerator::GetTotalPoints(int) {
    return 0;
}

// PENDING
EndlessRewardInfo EndlessLevelGenerator::GetRewardInfo(int) {
    return {};
}

// PENDING
std::vector<EndlessWave> EndlessLevelGenerator::PassedBosses() const {
    return {};
}

// PENDING
void EndlessLevelGenerator::SaveEndless() {}
