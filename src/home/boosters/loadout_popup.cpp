/*
 * Moves a loadout back out of memory: choices are returned to stock on closing, and until then the
 * receipt copies them into the owed rewards every late frame.
 */
#include "home/boosters/loadout_popup.h"

#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "home/boosters/booster_rack.h"
#include "home/boosters/ui_choose_spaceship.h"
#include "rewards/panel/owed_rewards.h"

void GiveLoadoutBack() {
    UIChooseSpaceship::GiveStartShipBack();
    BoosterRack::GiveBack();
}

void CloseLoadoutPopup(ZembraAPI::BasePopup& popup) {
    PlayClick();
    GiveLoadoutBack();
    if (UIGameplay::instance) {
        popup.Hide([] { WaitScene::Instance().LoadScene("Home"); });
    } else {
        popup.Hide();
    }
}

void LoadoutReceipt::OnLateFrame() {
    std::vector<Reward> picks = BoosterRack::PaidPicks();
    if (ItemManager::startShip != 0) {
        // `startShip` is the ship number less one, so a value of 4 is written down as ship 5.
        picks.push_back(Reward::StartShip(ItemManager::startShip + 1));
    }
    OwedRewards::LOADOUT.Write(picks);
}

void LoadoutReceipt::OnDestroy() {
    if (!isQuitting) {
        OwedRewards::LOADOUT.Write({});
    }
}
