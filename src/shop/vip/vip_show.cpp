/*
 * Sets up either a badge, rechecked each frame, or a panel of perks, filled once on creation.
 */
#include "shop/vip/vip_show.h"

#include "core/inventory/item_manager.h"
#include "core/widgets/image_change.h"

void VipShow::OnCreate() {
    constexpr std::size_t DAYS_IN_WEEK = 7;
    if (isLocalVip) {
        OnFrame();
        return;
    }
    // The steps add up: level 9 uncovers all three groups, level 5 the first two.
    if (ItemManager::vip >= 1) {
        contentV1->SetActive(true);
    }
    if (ItemManager::vip >= 4) {
        contentV4->SetActive(true);
    }
    if (ItemManager::vip >= 9) {
        for (std::size_t day = 0; day < DAYS_IN_WEEK; ++day) {
            contentV9.at(day)->SetActive(true);
        }
    }
}

void VipShow::OnFrame() {
    // Starting from -1, the first pass sets a sprite even at level 0.
    if (isLocalVip && x != ItemManager::vip) {
        x = ItemManager::vip;
        showVip->ChangeImageUI(x);
    }
}
