#include "battle/items/random_bonus_manager.h"

// PENDING
int RandomBonusManager::GetRandomShip(int) {
    return -1;
}
