/*
 * Draws the panel of the selected mini ship and carries out its purchases. The selection is not
 * kept here but read from UIUpgradeShip::instance, which must exist before anything is drawn or
 * clicked. A click handler passes the price to PayTickets or PayPieces, and only if that returns
 * true does Unlock or Upgrade record the purchase, redraw through SetInfo and report it. SetInfo
 * shows either the owned or the locked side, by what ItemManager holds.
 */
#include "home/hangar/ui_mini_ship.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ship_steps.h"
#include "home/hangar/ui_upgrade_ship.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

int SelectedIndex() {
    return UIUpgradeShip::instance->currentIndexMini;
}

// ItemManager and the analytics count mini ships from 1, while the price, star and name tables
// start at 0: index 2 is mini ship 3.
int SelectedNumber() {
    return SelectedIndex() + 1;
}

bool IsOwned(int miniShip) {
    return ItemManager::GetMiniShip(miniShip) == 1;
}

bool IsAtFullPower() {
    return ItemManager::GetPowerMiniShip(SelectedNumber()) >= UIMiniShip::MAX_POWER;
}

// The click handlers ask this before paying, so a click at full power or while isUpgrade is set
// costs nothing and raises no shortage message.
bool MayUpgrade() {
    return !IconPickUpgrade::Instance().isUpgrade && !IsAtFullPower();
}

// Both balances are checked before either is touched, so a player with enough tickets but too
// little gold loses neither. With both short, only the ticket shortage is shown. The two updates
// take a change, not a new total, hence the minus signs.
bool PayTickets(int tickets, int gold, std::string_view shortageKey) {
    if (ItemManager::GetTicketMiniship() < tickets) {
        OfferShopTab(shortageKey, DialogInapp::TAB_ITEMS, false);
        return false;
    }
    if (!GoldInapp::Instance().CheckGold(gold)) {
        OfferMoreGold(false);
        return false;
    }
    GoldInapp::Instance().UpdateGold(-gold, SpendGold::UpgradeMiniShip);
    ItemManager::SetTicketMiniship(-tickets);
    return true;
}

// Pieces pay the whole price, with no gold. A shortage brings up a message and leaves the balance
// alone.
bool PayPieces(int pieces, std::string_view shortageKey) {
    if (ItemManager::GetPiece() < pieces) {
        DialogConfirm::Instance().Show(Tr(shortageKey));
        return false;
    }
    ItemManager::AddPiece(-pieces);
    return true;
}

}  // namespace

void UIMiniShip::OnFirstFrame() {
    btnUnlockTicket->onClick.Add(*this, &UIMiniShip::ClickUnlockTicket);
    btnUnlockPiece->onClick.Add(*this, &UIMiniShip::ClickUnlockPiece);
    btnUpgradeTicket->onClick.Add(*this, &UIMiniShip::ClickUpgradeTicket);
    btnUpgradePiece->onClick.Add(*this, &UIMiniShip::ClickUpgradePiece);
    btnTryNow->onClick.Add(*this, &UIMiniShip::ClickTryNow);
    SetInfo();
}

// Safe to repeat after any change, as it only reads the state and draws it.
void UIMiniShip::SetInfo() {
    const bool owned = IsOwned(SelectedNumber());
    UIUpgradeShip::LightStars(imgStar, numberStar[SelectedIndex()]);
    CheckRequireUnlock();
    btnUnlockTicket->Object().SetActive(!owned);
    btnUnlockPiece->Object().SetActive(!owned);
    uiUnlock->SetActive(owned);
    txtPiece->SetText(std::to_string(ItemManager::GetPiece()));
    if (owned) {
        ShowOwned();
    } else {
        ShowLocked();
    }
}

// The notice covers the purchases, so it must not show over a mini ship that came as a gift.
void UIMiniShip::CheckRequireUnlock() {
    // The first mini ship has 0 here and so waits for nothing. With mini ship 3 selected and
    // neither 2 nor 3 owned, the notice names mini ship 2, found at index 1 of the names.
    const int previous = SelectedNumber() - 1;
    const bool waits = previous > 0 && !IsOwned(previous) && !IsOwned(SelectedNumber());
    requireUnlockObj->SetActive(waits);
    if (waits) {
        const std::string_view name = UIUpgradeShip::listNameMini[previous - 1];
        txtRequireUnlock->SetText(
            Tr("txt_require_unlock", fmt::format("<Color=Yellow>{}</Color>", name)));
    }
}

void UIMiniShip::ShowOwned() {
    const int index = SelectedIndex();
    for (int i = 0; i < std::ssize(unlockShip); ++i) {
        unlockShip[i]->SetActive(i == index);
    }
    // At full power the markers take the place of both upgrade buttons; below it the buttons
    // return.
    upgradeMaxTicket->SetActive(IsAtFullPower());
    upgradeMaxPiece->SetActive(IsAtFullPower());
    btnUpgradeTicket->Object().SetActive(!IsAtFullPower());
    btnUpgradePiece->Object().SetActive(!IsAtFullPower());
    txtUpgradeTicket->SetText(std::to_string(requireUpgrade[index]));
    txtUpgradePiece->SetText(std::to_string(requireUpgrade[index]));
    txtUpgradeGold->SetText(Grouped(requireUpgradeGold[index]));
    txtTicket->SetText(std::to_string(ItemManager::GetTicketMiniship()));
    SetIndexPower();
}

void UIMiniShip::ShowLocked() {
    const int price = requireUnlock[SelectedIndex()];
    txtUnlockTicket->SetText(std::to_string(price));
    txtUnlockPiece->SetText(std::to_string(price));
    txtUnlockGold->SetText(Grouped(requireUnlockGold[SelectedIndex()]));
    // A locked mini ship shows the tickets held against the price, such as 12/30 for the third,
    // while an owned one shows the tickets alone.
    txtTicket->SetText(fmt::format("{}/{}", ItemManager::GetTicketMiniship(), price));
}

void UIMiniShip::SetIndexPower() {
    const int power = ItemManager::GetPowerMiniShip(SelectedNumber());
    // The second bound keeps a stored power above MAX_POWER inside the row: 12 would light ten
    // pips. Pips are lit here but not put out, so a power that went down would leave the old ones
    // lit.
    for (int pip = 0; pip < power && pip < MAX_POWER; ++pip) {
        imgIndexShip[SelectedIndex()][pip]->sprite = sprActive;
    }
}

void UIMiniShip::ClickUnlockTicket() {
    PlayClick();
    // For the third mini ship this asks for 30 tickets and 10,000 gold; by the other route it is
    // 30 pieces.
    if (PayTickets(requireUnlock[SelectedIndex()], requireUnlockGold[SelectedIndex()],
                   "txt_not_enough_drone_ticket_unlock")) {
        Unlock(Route::Tickets);
    }
}

void UIMiniShip::ClickUnlockPiece() {
    PlayClick();
    if (PayPieces(requireUnlock[SelectedIndex()], "txt_not_enough_legend_piece_unlock")) {
        Unlock(Route::Pieces);
    }
}

void UIMiniShip::ClickUpgradeTicket() {
    PlayClick();
    if (MayUpgrade() &&
        PayTickets(requireUpgrade[SelectedIndex()], requireUpgradeGold[SelectedIndex()],
                   "txt_not_enough_drone_ticket_upgrade")) {
        Upgrade(Route::Tickets);
    }
}

void UIMiniShip::ClickUpgradePiece() {
    PlayClick();
    if (MayUpgrade() &&
        PayPieces(requireUpgrade[SelectedIndex()], "txt_not_enough_legend_piece_upgrade")) {
        Upgrade(Route::Pieces);
    }
}

void UIMiniShip::Unlock(Route route) {
    // Ownership is recorded before SetInfo, which would otherwise draw the locked side again.
    ItemManager::SetMiniShip(SelectedNumber());
    IconPickUpgrade::Instance().ShowFxUnlock();
    SetInfo();
    IconPickUpgrade::Instance().UpdateCP();
    AchivermentManager::UpdateOwnDrone();
    AnalysticManager::BuyMiniShip(SelectedNumber(), static_cast<int>(route), Progress::LEVEL.Get());
}

void UIMiniShip::Upgrade(Route route) {
    // The new power must be stored before SetInfo, which reads it back for the pips and to decide
    // whether the upgrade buttons remain.
    ItemManager::SetPowerMiniShip(SelectedNumber());
    SetInfo();
    IconPickUpgrade::Instance().ShowFxUpgrade();
    IconPickUpgrade::Instance().UpdateCP();
    AnalysticManager::UpdateMiniShip(SelectedNumber(), 1, static_cast<int>(route),
                                     Progress::LEVEL.Get());
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, IDDailyQuest::UPGRADE_MINISHIP_1_TIME);
}

void UIMiniShip::ClickTryNow() {
    PlayClick();
    // Clears the ship number that a skin trial may have left, so that this trial is for the mini
    // ship alone. It is flown with ship 1.
    ItemManager::shipTryNow = 0;
    ItemManager::miniShipTryNow = SelectedNumber();
    StartTrial(1);
}
