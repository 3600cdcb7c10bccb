/*
 * Switches the hangar between ships and mini ships and holds the mini ship selection that
 * UIMiniShip reads. A change of selection goes through ClickSelectMini, which stores the index and
 * then calls CheckBackNext; that sets the arrows and has the mini ship panel redraw itself. The
 * panels of ships are lists with one place per ship, of which ShowOnly leaves at most one active.
 */
#include "home/hangar/ui_upgrade_ship.h"

#include <fmt/format.h>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "core/sound/sound_manager.h"
#include "core/widgets/image_change.h"
#include "engine/platform/log.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ui_mini_ship.h"
#include "kit/buttons.h"
#include "pvp/ranks/panel_cp_info.h"
#include "rewards/quests/daily_quest_manager.h"

namespace {

// Needs one entry per ship, in order of number. If SHIP_COUNT grew without a new entry, the
// language would fill in 0 and that ship would show no stars.
constexpr int STARS_OF_SHIP[Hangar::SHIP_COUNT] = {1, 1, 1, 2, 2, 3, 4, 4, 5, 5};
constexpr int NO_INDEX = -1;

// Empty places are skipped, as some ships have no lock panel. An index that matches nothing, such
// as NO_INDEX, turns the whole list off.
void ShowOnly(std::span<const Ref<SceneObject>> objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) {
            objects[i]->SetActive(i == index);
        }
    }
}

}  // namespace

void UIUpgradeShip::LightStars(std::span<const Ref<Image>> stars, int count) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->sprite = i < count ? "ui/star_on" : "ui/star_off";
    }
}

void UIUpgradeShip::OnCreate() {
    // Set as early as this because UIMiniShip reaches the selection through it when it draws.
    instance = this;
    txtNameMini->SetText(listNameMini.front());
}

void UIUpgradeShip::OnFirstFrame() {
    tabMainShip->onClick.Add(*this, &UIUpgradeShip::ClickTabMain);
    tabMiniShip->onClick.Add(*this, &UIUpgradeShip::ClickTabMini);
    btnBack->onClick.Add(*this, &UIUpgradeShip::ClickBack);
    btnNext->onClick.Add(*this, &UIUpgradeShip::ClickNext);
    btnInfoCP->onClick.Add(*this, &UIUpgradeShip::ClickInfoCP);
    CheckBackNext();
    ShowPieces();
    // The request is cleared as it is read, so it opens the mini ship tab once and not on a later
    // visit.
    if (std::exchange(DailyQuestManager::isGoMiniship, false)) {
        ClickTabMini();
    }
}

void UIUpgradeShip::ShowMainUnlock(int indexShip) {
    uiMainUnlocked->SetActive(true);
    // Needed for the other list: ShowOnly clears only the one it is given, and a lock panel could
    // stay up beside the unlocked one.
    HideAllMain();
    ShowOnly(listMainUnlock, indexShip);
}

void UIUpgradeShip::ShowMainLock(int indexShip) {
    HideAllMain();
    ShowOnly(listMainLock, indexShip);
}

void UIUpgradeShip::HideAllMain() {
    ShowOnly(listMainUnlock, NO_INDEX);
    ShowOnly(listMainLock, NO_INDEX);
}

void UIUpgradeShip::ShowUiMainSkin(int indexShip) {
    ShowOnly(mainSkin, indexShip);
    uiMainSkin->SetActive(true);
    groupMain->SetActive(false);
    // Hides the parent of the tabs, and so both of them, so that the player cannot change tab
    // under the skin panel. HideUiMainSkin undoes each of these steps.
    tabMainShip->Object().Parent()->SetActive(false);
}

void UIUpgradeShip::HideUiMainSkin() {
    ShowOnly(mainSkin, NO_INDEX);
    uiMainSkin->SetActive(false);
    groupMain->SetActive(true);
    tabMainShip->Object().Parent()->SetActive(true);
}

void UIUpgradeShip::UpdateStar(int index) {
    // A number outside the ships lights no stars and keeps the table from being read out of
    // bounds. Ship 8 reads index 7 and gets 4 stars.
    const bool isShip = index >= 1 && index <= Hangar::SHIP_COUNT;
    LightStars(starMain, isShip ? STARS_OF_SHIP[index - 1] : 0);
}

void UIUpgradeShip::ShowPieces() {
    const int pieces = ItemManager::GetPiece();
    txtPieceLock->SetText(fmt::format("{}/{}", pieces, SyncDataUtil::PIECE_UNLOCK_GUN10));
    txtPieceUnlock->SetText(std::to_string(pieces));
}

void UIUpgradeShip::ShowTab(bool mini) {
    PlayClick();
    Kit::SetTabSelected(*tabMainShip, !mini);
    Kit::SetTabSelected(*tabMiniShip, mini);
    uiMain->SetActive(!mini);
    uiMini->SetActive(mini);
}

void UIUpgradeShip::ClickTabMain() {
    ShowTab(false);
    ShowPieces();
    // Gold and pieces spent on mini ships may have put the ship's steps out of reach.
    IconPickUpgrade::Instance().ShowOffers();
}

void UIUpgradeShip::ClickTabMini() {
    ShowTab(true);
    // Runs downwards to open on the highest mini ship owned: with 1 and 4 owned, index 3 is
    // selected. With none owned the selection stays, and only the panel is redrawn.
    for (int mini = Hangar::MINI_SHIP_COUNT; mini >= 1; --mini) {
        if (ItemManager::GetMiniShip(mini) == 1) {
            ClickSelectMini(mini - 1);
            return;
        }
    }
    uiMiniShip->SetInfo();
}

void UIUpgradeShip::ClickSelectMini(int indexShip) {
    // This check is what lets ClickNext and ClickBack pass an index one beyond either end; such a
    // click does nothing and does not wrap round.
    if (indexShip < 0 || indexShip >= Hangar::MINI_SHIP_COUNT) {
        return;
    }
    PlayClick();
    // Must be stored before CheckBackNext, since both the arrows and the mini ship panel are drawn
    // from it.
    currentIndexMini = indexShip;
    ShowOnly(listMiniShip, indexShip);
    for (int i = 0; i < Hangar::MINI_SHIP_COUNT; ++i) {
        btnMiniShip[i]->Object().Require<ImageChange>().ChangeImageUI(i == indexShip ? 1 : 0);
    }
    txtNameMini->SetText(listNameMini[indexShip]);
    Log::Info("txtNameMini.text:{}", listNameMini[indexShip]);
    CheckBackNext();
}

void UIUpgradeShip::ClickNext() {
    ClickSelectMini(currentIndexMini + 1);
}

void UIUpgradeShip::ClickBack() {
    ClickSelectMini(currentIndexMini - 1);
}

void UIUpgradeShip::CheckBackNext() {
    btnBack->Object().SetActive(currentIndexMini > 0);
    btnNext->Object().SetActive(currentIndexMini < Hangar::MINI_SHIP_COUNT - 1);
    // Callers rely on this redraw as well as on the arrows: it is how a new selection reaches the
    // stars, prices and pips.
    uiMiniShip->SetInfo();
}

void UIUpgradeShip::ClickInfoCP() {
    PlayClick();
    PanelCPInfo::Show();
}
