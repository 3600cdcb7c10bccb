#include "battle/items/bonus_controller.h"

// PENDING
std::vector<int> BonusController::GetUnlockedShips() {
    return {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
}

// PENDING
bool BonusController::IsDropBonusTimePass(float) {
    return false;
}

// PENDING
int BonusController::GetRandomType(int, int, float) {
    return NO_DROP;
}

// PENDING
int BonusController::GetRandomTypeForStone(int, int, float) {
    return NO_DROP;
}

// PENDING
void BonusController::SetType(int) {}

// PENDING
void BonusController::SuperPower() {}
