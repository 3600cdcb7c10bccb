#include "home/hangar/icon_pick_upgrade.h"

// PENDING
bool IconPickUpgrade::CheckSkinShow() const {
    return false;
}

// PENDING
void IconPickUpgrade::UpdateCP() {}

// PENDING
void IconPickUpgrade::ShowFxUnlock() {}

// PENDING
Sequence IconPickUpgrade::WaitShowFxUnlock() {
    co_return;
}

// PENDING
bool IconPickUpgrade::CloseSkinView() {
    return false;
}
