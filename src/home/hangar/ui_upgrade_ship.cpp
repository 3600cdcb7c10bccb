#include "home/hangar/ui_upgrade_ship.h"

// PENDING
void UIUpgradeShip::ShowMainUnlock(int) {}

// PENDING
void UIUpgradeShip::HideUiMainSkin() {}
