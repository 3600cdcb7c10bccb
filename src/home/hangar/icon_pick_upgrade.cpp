/*
 * Runs the ship side of the hangar screen. Card taps, the arrows and a ship handed over in
 * ItemManager all go through HandClickSpaceship, which stores the choice in `index`; offers,
 * arrows, trial and skin view then read it from there. While a skin view is open, selecting,
 * stepping and trying are refused, so `index` keeps naming the ship whose view must be closed
 * again. OnFirstFrame wires the buttons and then takes over any request left in ItemManager, and
 * OnFrame watches for ownership that ends and for the rent clock.
 */
#include "home/hangar/icon_pick_upgrade.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/hangar/ship_steps.h"
#include "home/hangar/ui_upgrade_ship.h"
#include "home/hangar/upgrade_wp.h"
#include "shop/rent/rentmanager.h"

namespace {

constexpr float UNLOCK_EFFECT_SECONDS = 1;
constexpr float UPGRADE_EFFECT_SECONDS = 2;

bool IsOwned(int ship) {
    return ship < ShipStep::FIRST_LOCKED_SHIP || Hangar::Owned(ship).Get();
}

// The loop needs no lower bound: ships below FIRST_LOCKED_SHIP count as owned, so it stops at ship
// 3 at the latest.
int BestOwnedShip() {
    int ship = Hangar::SHIP_COUNT;
    while (!IsOwned(ship)) {
        --ship;
    }
    return ship;
}

bool IsRented(int ship) {
    return Rentmanager::_is_count_time && Rentmanager::instance &&
           Rentmanager::instance->_current_minirent.index == ship;
}

}  // namespace

void IconPickUpgrade::OnFirstFrame() {
    ItemManager::isInUpgrade = true;
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        spaceships[ship - 1]->onClick.Add(*this, [this, ship] { HandClickSpaceship(ship); });
        CheckNotiUnlock(ship);
        CheckNotiUpgrade(ship);
    }
    AddEvenNextBack();
    btnSkin->onClick.Add(*this, &IconPickUpgrade::OpenSkinView);
    tryNow->onClick.Add(*this, &IconPickUpgrade::ClickTryNow);
    SetUpWings();
    back->Object().SetActive(false);
    UpdateCP();
    txtCombatPower->SetText(Tr("msg_combat_power") + ":");
    uiUpgrade->UpdateStar(1);
    // Comes last because it may select another ship, which must override the defaults for ship 1
    // set above.
    TakeHandOver();
}

void IconPickUpgrade::AddEvenNextBack() {
    back->onClick.Add(*this, [this] { Step(-1); });
    next->onClick.Add(*this, [this] { Step(1); });
}

void IconPickUpgrade::SetUpWings() {
    // Wing 1 is listed without asking ItemManager, so the button, built switched off, appears once
    // a second wing is owned.
    listWings = {1};
    for (int wing = 2; wing <= SyncDataUtil::MAX_WING; ++wing) {
        if (ItemManager::GetSuperWing(wing) == 1) {
            listWings.push_back(wing);
        }
    }
    if (listWings.size() > 1) {
        btnWing->Object().SetActive(true);
        btnWing->onClick.Add(*this, &IconPickUpgrade::ClickWing);
        ShowWing(ItemManager::GetSuperWingUsing());
    }
}

// A tried skin also names its ship in `shipTryNow`, so the first branch has to rule the skin out.
// `std::exchange` clears a request as it is read, or the next visit would repeat it. With no
// request, the recommended or best owned ship is chosen, but one below FIRST_LOCKED_SHIP leaves
// the opening selection alone.
void IconPickUpgrade::TakeHandOver() {
    const bool triedSkin = ItemManager::skinTryNow != 0;
    if (ItemManager::shipTryNow != 0 && !triedSkin) {
        ScrollToAndSelect(std::exchange(ItemManager::shipTryNow, 0));
    } else if (ItemManager::miniShipTryNow != 0) {
        uiUpgrade->ClickTabMini();
        uiUpgrade->ClickSelectMini(std::exchange(ItemManager::miniShipTryNow, 0) - 1);
    } else if (triedSkin) {
        ScrollToAndSelect(std::exchange(ItemManager::shipTryNow, 0));
        OpenSkinView();
    } else {
        const int recommended = std::exchange(ItemManager::shipRecommend, 0);
        const int ship = recommended != 0 ? recommended : BestOwnedShip();
        if (ship >= ShipStep::FIRST_LOCKED_SHIP) {
            ScrollToAndSelect(ship);
        }
    }
}

void IconPickUpgrade::ScrollToAndSelect(int ship) {
    if (ship < 1 || ship > Hangar::SHIP_COUNT) {
        return;
    }
    SceneObject& content = shipList->content->Object();
    // Ship 5 moves the content 4 * 150 = 600 units to the left. The shift starts from the present
    // position, so it fits a list that has not been scrolled yet.
    content.SetLocalPosition(content.LocalPosition() - Vector2{(ship - 1) * SHIP_SPACING, 0});
    HandClickSpaceship(ship);
}

void IconPickUpgrade::HandClickSpaceship(int ship) {
    if (CheckSkinShow()) {
        return;
    }
    PlayClick();
    index = ship;
    uiRentGun->SetActive(IsRented(ship));
    for (int each = 1; each <= Hangar::SHIP_COUNT; ++each) {
        spaceships[each - 1]->Object().Require<ImageChange>().ChangeImageUI(each == ship ? 1 : 0);
        groupSpaceships[each - 1]->SetActive(each == ship);
    }
    ShowOffers();
    UpdateNextBack();
    MarkBadgesSeen(ship);
}

void IconPickUpgrade::ShowOffers() {
    if (IsOwned(index)) {
        uiUpgrade->ShowMainUnlock(index - 1);
        SetLayoutUpgrade(index - 1);
    } else {
        // Ships 1 to 3 have an empty entry in `unlockButtons`; they never get here, since IsOwned
        // holds for them.
        uiUpgrade->ShowMainLock(index - 1);
        unlockButtons[index - 1]->UpdateTextCoin();
    }
}

// The skin check is repeated here because HandClickSpaceship would refuse the selection, but the
// list would still be recentred. At either end the clamp selects the same ship again.
void IconPickUpgrade::Step(int direction) {
    if (CheckSkinShow()) {
        return;
    }
    HandClickSpaceship(std::clamp(index + direction, 1, Hangar::SHIP_COUNT));
    shipList->CentreOn(spaceships[index - 1]->Object());
}

void IconPickUpgrade::UpdateNextBack() {
    back->Object().SetActive(index > 1);
    next->Object().SetActive(index < Hangar::SHIP_COUNT);
    btnSkin->Object().SetActive(index <= std::ssize(skins));
    uiUpgrade->uiMainUnlocked->SetActive(IsOwned(index));
    uiUpgrade->UpdateStar(index);
}

void IconPickUpgrade::CheckNotiUnlock(int ship) {
    // The ships owned from the start have no unlock badge, only an empty entry in
    // `listNotiUnlock`, so they must leave before it is used.
    if (ship < ShipStep::FIRST_LOCKED_SHIP) {
        return;
    }
    const bool canBuy = !IsOwned(ship) && ShipStep::Unlock(ship).CanBeTaken();
    listNotiUnlock[ship - 1]->SetActive(canBuy);
    listNotiNewGun[ship - 1]->SetActive(canBuy && ItemManager::GetSeenNewShip(ship) == 0);
}

void IconPickUpgrade::CheckNotiUpgrade(int ship) {
    listNotiGun[ship - 1]->SetActive(IsOwned(ship) && ShipStep::CanUpgrade(ship) &&
                                     ItemManager::GetButtonHaveNotice(ship) != 0);
}

void IconPickUpgrade::MarkBadgesSeen(int ship) {
    // The upgrade badge counts as seen only if its parents are active too, whereas the badge for a
    // new ship needs only its own switch on.
    if (listNotiGun[ship - 1]->IsActiveInHierarchy()) {
        ItemManager::SetButtonHaveNotice(ship, 0);
        listNotiGun[ship - 1]->SetActive(false);
    }
    if (listNotiNewGun[ship - 1]->IsActiveSelf()) {
        ItemManager::SetSeenNewShip(ship);
        listNotiNewGun[ship - 1]->SetActive(false);
    }
}

bool IconPickUpgrade::CheckSkinShow() const {
    return std::ranges::any_of(skins, [](const auto& view) { return view->IsActiveInHierarchy(); });
}

void IconPickUpgrade::OpenSkinView() {
    if (index > std::ssize(skins)) {
        return;
    }
    PlayClick();
    skins[index - 1]->SetActive(true);
    uiUpgrade->ShowUiMainSkin(index - 1);
}

bool IconPickUpgrade::CloseSkinView() {
    if (!CheckSkinShow()) {
        return false;
    }
    // Relies on `index` being unchanged since the view was opened, which the check in
    // HandClickSpaceship ensures.
    skins[index - 1]->SetActive(false);
    uiUpgrade->HideUiMainSkin();
    return true;
}

void IconPickUpgrade::ClickWing() {
    PlayClick();
    const auto inUse = std::ranges::find(listWings, ItemManager::GetSuperWingUsing());
    // Goes round the owned wings: with {1, 3}, wing 3 is last and leads back to 1. A wing in use
    // that is not in the list gives `end()`, a distance of 0, and so also the first one.
    const int wing = listWings.end() - inUse > 1 ? *(inUse + 1) : listWings.front();
    ShowWing(wing);
    ItemManager::SetSuperWingUsing(wing);
}

void IconPickUpgrade::ShowWing(int wing) {
    for (int i = 0; i < std::ssize(wingSkin); ++i) {
        wingSkin[i]->SetActive(i + 1 == wing);
    }
}

void IconPickUpgrade::ClickTryNow() {
    if (CheckSkinShow()) {
        return;
    }
    PlayClick();
    // Remembered so that TakeHandOver can select the same ship when the hangar opens again.
    ItemManager::shipTryNow = index;
    StartTrial(index);
}

void IconPickUpgrade::UpdateCP() {
    ItemManager::UpdateCP();
    txtCP->SetText(Grouped(ItemManager::combatPower));
}

void IconPickUpgrade::SetLayoutUpgrade(int indexShip) {
    upgradeLimit.at(indexShip)->UpdateTextCoin();
    upgradePower.at(indexShip)->UpdateTextCoin();
}

void IconPickUpgrade::OnFrame() {
    // A rent that runs out takes the ship away from under its upgrade buttons.
    if (uiUpgrade->uiMainUnlocked->IsActiveSelf() && !IsOwned(index)) {
        ShowOffers();
        // Also switches `uiMainUnlocked` off, so this block runs once for a lost ship and not on
        // every frame.
        UpdateNextBack();
        UpdateCP();
    }
    if (Rentmanager::_is_count_time && uiRentGun->IsActiveInHierarchy()) {
        const TimeSpan left = Rentmanager::_time_remaing;
        txtTimeRent->SetText(ZelExtensionMethods::ToClock(left));
    }
}

void IconPickUpgrade::ShowFxUnlock() {
    Start(WaitShowFxUnlock());
}

void IconPickUpgrade::ShowFxUpgrade() {
    Start(WaitShowFxUpgrade());
}

Sequence IconPickUpgrade::WaitShowFxUnlock() {
    fxUnlock->SetActive(true);
    co_await Seconds(UNLOCK_EFFECT_SECONDS);
    fxUnlock->SetActive(false);
}

Sequence IconPickUpgrade::WaitShowFxUpgrade() {
    fxUpgrade->SetActive(true);
    isUpgrade = true;
    co_await Seconds(UPGRADE_EFFECT_SECONDS);
    fxUpgrade->SetActive(false);
    isUpgrade = false;
}
