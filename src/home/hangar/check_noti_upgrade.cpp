/*
 * Decides on its first frame which dot a button shows, if any. A ship that can be unlocked and has
 * not been seen comes first, and only without one are the owned ships searched for an upgrade.
 */
#include "home/hangar/check_noti_upgrade.h"

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "home/hangar/ship_steps.h"
#include "kit/readouts.h"

CheckNotiUpgrade& CheckNotiUpgrade::AddTo(SceneObject& button, bool onHomeScreen) {
    auto& notice = button.Add<CheckNotiUpgrade>();
    notice.isHome = onHomeScreen;
    notice.notiUnlock = Kit::AddNoticeDot(button, "notiUnlock");
    notice.notiUpgrade = Kit::AddNoticeDot(button, "notiUpgrade");
    return notice;
}

bool CheckNotiUpgrade::CheckNotiUnlock() {
    for (int ship = ShipStep::FIRST_LOCKED_SHIP; ship <= Hangar::SHIP_COUNT; ++ship) {
        if (!Hangar::Owned(ship).Get() && ShipStep::Unlock(ship).CanBeTaken() &&
            ItemManager::GetSeenNewShip(ship) == 0) {
            return true;
        }
    }
    return false;
}

bool CheckNotiUpgrade::CheckNotiUpgradeLv() {
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        if (Hangar::Owned(ship).Get() && ShipStep::CanUpgrade(ship)) {
            return true;
        }
    }
    return false;
}

void CheckNotiUpgrade::OnFirstFrame() {
    // A reference, so setting `shown` below changes the flag in `ItemManager` itself. Home and
    // game have separate flags, and an unlock dot leaves them alone, so the upgrade dot can still
    // appear later.
    bool& shown = isHome ? ItemManager::isShowNotiUpgradeHome : ItemManager::isShowNotiUpgradeGame;
    if (CheckNotiUnlock()) {
        notiUnlock->SetActive(true);
    } else if (!shown && CheckNotiUpgradeLv()) {
        notiUpgrade->SetActive(true);
        shown = true;
    }
}
