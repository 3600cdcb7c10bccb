#include "battle/items/bonus_mini_controller.h"

// PENDING
void BonusMiniController::SetType(int) {}
