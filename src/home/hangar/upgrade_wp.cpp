/*
 * Drives a hangar button in one of two roles: it unlocks a ship, or it buys the next step of that
 * ship's power or limit. UpdateTextCoin redraws the button from stored progress, and ClickUpgrade
 * routes a press to UnLock or UpgradeWeapon. Both store the result only once the payment has
 * succeeded, then refresh the hangar screen and report the purchase. A store purchase takes a
 * detour, as its result arrives later in FinishPurchase.
 */
#include "home/hangar/upgrade_wp.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ship_steps.h"
#include "home/hangar/ship_type.h"
#include "home/hangar/ui_upgrade_ship.h"
#include "kit/buttons.h"
#include "kit/theme.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/offers/sale_pack_type.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/purchases/purchase_types.h"

namespace {

// ShowPrice uses the number of a Currency value as the index, so the order here has to follow that
// enum, and a currency added there needs an entry here.
constexpr std::string_view CURRENCY_ICONS[] = {"icons/gold", "icons/crystal", "icons/piece"};

// Ships 7 to 9 have named packs, while any other number doubles as its own pack value: ship 5
// gives 5.
int SalePackOf(int ship) {
    switch (ship) {
        case 7:
            return static_cast<int>(SalePackType::ThroughShip);
        case 8:
            return static_cast<int>(SalePackType::PirateKing);
        case 9:
            return static_cast<int>(SalePackType::Terminator);
        default:
            return ship;
    }
}

void ReportSpending(std::string_view what, int ship, int price) {
    FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(price),
                          {{"fb_content_id", fmt::format("{}{}", what, ship)}});
}

void ShowRequirement(SceneObject& label, const ShipStep& step) {
    label.SetActive(!step.IsOpen());
    Words("msg_require_level", step.requirement).ApplyTo(label.Require<Text>());
}

}  // namespace

std::string UpgradeWP::GetSpaceShipPrefs(int typeSpaceship) {
    return Hangar::Owned(typeSpaceship).Name();
}

void UpgradeWP::OnFirstFrame() {
    if (unlock) {
        // Has to run before UpdateTextCoin: during a sale it changes skuInapp, and the price on
        // the button is then looked up under the changed key.
        SetUpUnlock();
    }
    UpdateTextCoin();
}

void UpgradeWP::SetUpUnlock() {
    if (Hangar::Owned(typeSpaceship).Get()) {
        BecomeOwned();
        objUnlock->SetActive(false);
    } else {
        ShowRequirement(*objUnlock, ShipStep::Unlock(typeSpaceship));
    }
    if (IsOnSale()) {
        objSale->SetActive(true);
        // Looked up before the suffix goes on, so txtSale carries the price of the regular product
        // while txtCoin later gets that of the sale product. The suffix is added on each call, so
        // a second call would make the key end in "salesale".
        txtSale->SetText(InAppManager::Instance().GetPrice(skuInapp).value_or(priceDefault));
        skuInapp += "sale";
    }
}

// Read afresh each time, because a rent that ends takes its borrowed levels back.
int UpgradeWP::Level() const {
    return isLimit ? ShipStep::LimitOf(typeSpaceship) : ShipStep::PowerOf(typeSpaceship);
}

// An empty result means that nothing is left to buy: UpdateTextCoin then shows the maximum, and
// UpgradeWeapon does nothing.
std::optional<ShipStep> UpgradeWP::NextStep() const {
    return isLimit ? ShipStep::Limit(typeSpaceship, Level())
                   : ShipStep::Power(typeSpaceship, Level());
}

bool UpgradeWP::IsOnSale() const {
    return isInapp && Offers::SALE_PACK.Get() == SalePackOf(typeSpaceship);
}

void UpgradeWP::UpdateTextCoin() {
    if (unlock) {
        ShowUnlockPrice();
        return;
    }
    if (txtPiece) {
        txtPiece->SetText(std::to_string(ItemManager::GetPiece()));
    }
    UpdateItem();
    const std::optional<ShipStep> step = NextStep();
    if (!step) {
        Full();
        return;
    }
    txtTile->SetText(Tr("title_upgrade"));
    ShowRequirement(*uiActive, *step);
    ShowLocked(*step);
    ShowPrice(*step);
    noticeUpgrade->SetActive(step->CanBeTaken());
    // Only a shortage of pieces shuts the button. When gold or crystals are short it stays
    // clickable, and the press gets as far as Pay.
    const bool lacksPieces =
        step->currency == Currency::Pieces && step->IsOpen() && !step->IsAffordable();
    Button& button = Object().Require<Button>();
    button.interactable = !lacksPieces;
    // Comes after ShowPrice, which also sets the colour of txtCoin; in the other order the red
    // would be lost.
    if (lacksPieces) {
        ShowShort(button);
    }
}

void UpgradeWP::ShowShort(Button& button) {
    Kit::SetTone(button, Tone::Waiting);
    txtCoin->color = Theme::DANGER;
}

void UpgradeWP::ShowUnlockPrice() {
    const ShipStep step = ShipStep::Unlock(typeSpaceship);
    txtTile->SetText(Tr("btn_buy"));
    ShowLocked(step);
    ShowPrice(step);
    // The store's price replaces the amount that ShowPrice has just written, and the icon goes
    // because this price is not in a game currency. If the store gives no price, the text falls
    // back to priceSale or priceDefault.
    if (isInapp) {
        iconCoin->Object().SetActive(false);
        txtCoin->SetText(InAppManager::Instance().GetPrice(skuInapp).value_or(
            IsOnSale() ? priceSale : priceDefault));
        objSale->SetActive(IsOnSale() && !Hangar::Owned(typeSpaceship).Get());
    } else if (step.currency == Currency::Pieces) {
        // Shows owned against needed: 12 pieces towards a price of 50 read "12/50".
        txtCoin->SetText(fmt::format("{}/{}", ItemManager::GetPiece(), step.price));
        Button& button = Object().Require<Button>();
        button.interactable = step.IsAffordable();
        txtCoin->color = Color::WHITE;
        if (!step.IsAffordable()) {
            ShowShort(button);
        }
    }
}

void UpgradeWP::ShowPrice(const ShipStep& step) {
    iconCoin->sprite = CURRENCY_ICONS[static_cast<int>(step.currency)];
    txtCoin->SetText(Grouped(step.price));
    txtCoin->color = Kit::LabelOf(Object().Require<Button>()).color;
}

void UpgradeWP::ShowLocked(const ShipStep& step) {
    Kit::SetLocked(Object().Require<Button>(), !step.IsOpen(), tone);
}

void UpgradeWP::Full() {
    Kit::SetLocked(Object().Require<Button>(), false, tone);
    // Set after SetLocked, so that this value is the one that stands: at the maximum the button is
    // not locked, yet takes no press.
    Object().Require<Button>().interactable = false;
    uiActive->SetActive(false);
    noticeUpgrade->SetActive(false);
    iconCoin->sprite = "icons/check";
    txtCoin->SetText("");
    txtTile->SetText(Tr("title_max"));
}

void UpgradeWP::UpdateItem() {
    for (int i = 0; i < std::ssize(listImgIndex); ++i) {
        // Level 3 lights entries 0, 1 and 2, and a level beyond the list lights them all.
        listImgIndex[i]->sprite = i < Level() ? sprIndexActive : sprIndexInactive;
    }
}

void UpgradeWP::ClickUpgrade() {
    if (IconPickUpgrade::Instance().CheckSkinShow()) {
        return;
    }
    PlayClick();
    if (!unlock) {
        UpgradeWeapon();
    } else if (!Hangar::Owned(typeSpaceship).Get()) {
        UnLock();
    } else {
        // It was granted elsewhere while this screen was open.
        const Action accept = BoundTo(*this, [this] { BecomeOwned(); });
        DialogConfirm::Instance().Show(Tr("title_you_has_unlock_spaceship"), accept, accept);
    }
}

void UpgradeWP::UnLock() {
    IconPickUpgrade& screen = IconPickUpgrade::Instance();
    // Checked here as well because UnLock is public and can be called without going through
    // ClickUpgrade.
    if (screen.CheckSkinShow()) {
        return;
    }
    ItemManager::CheckButtonHaveNotice(typeSpaceship, true);
    if (isInapp) {
        // Nothing is stored yet: ownership waits for FinishPurchase, which the callback runs with
        // the result.
        InAppManager::Instance().PurchaseProduct(
            skuInapp, typeSpaceship, IapStatus::UnLock,
            BoundTo(*this, [this](const PurchaseCallBack& result) { FinishPurchase(result); }));
        return;
    }
    const ShipStep step = ShipStep::Unlock(typeSpaceship);
    if (!step.Pay(SpendGold::Ship, SpendCrystal::BuyShip)) {
        return;
    }
    Hangar::Owned(typeSpaceship).Set();
    // Ships count from 1, while these screen calls take an index from 0: ship 3 is passed as 2.
    UIUpgradeShip::instance->ShowMainUnlock(typeSpaceship - 1);
    UIUpgradeShip::instance->ShowPieces();
    screen.SetLayoutUpgrade(typeSpaceship - 1);
    screen.ShowFxUnlock();
    BecomeOwned();
    if (step.currency == Currency::Gold) {
        ReportSpending("Unlock", typeSpaceship, step.price);
    }
    AnalysticManager::ShipBuyNoCash(static_cast<ShipType>(typeSpaceship));
}

void UpgradeWP::FinishPurchase(const PurchaseCallBack& result) {
    if (!result.success) {
        DialogConfirm::Instance().Show(Tr("msg_payment_fail"));
        return;
    }
    Hangar::Owned(typeSpaceship).Set();
    UIUpgradeShip::instance->ShowMainUnlock(typeSpaceship - 1);
    BecomeOwned();
    AnalysticManager::ShipBuy(static_cast<ShipType>(typeSpaceship));
}

// Hides the parent panel, and this button along with it, and shows uiActive. Used after a
// purchase, and also on the first frame for a ship that is already owned.
void UpgradeWP::BecomeOwned() {
    Object().Parent()->SetActive(false);
    uiActive->SetActive(true);
    IconPickUpgrade::Instance().UpdateCP();
}

void UpgradeWP::UpgradeWeapon() {
    IconPickUpgrade& screen = IconPickUpgrade::Instance();
    const std::optional<ShipStep> step = NextStep();
    if (screen.isUpgrade || !step) {
        return;
    }
    ItemManager::CheckButtonHaveNotice(typeSpaceship, true);
    if (!step->Pay(SpendGold::UpgradeSpaceship, SpendCrystal::UpdateSpaceShip)) {
        return;
    }
    (isLimit ? Hangar::LIMIT : Hangar::POWER)[typeSpaceship].Set(Level() + 1);
    UIUpgradeShip::instance->ShowPieces();
    screen.UpdateCP();
    screen.SetLayoutUpgrade(typeSpaceship - 1);
    screen.ShowFxUpgrade();
    // The raised level is stored by now, so ReportStep reads the new one: going from 4 to 5
    // reports 5. The price still belongs to the step just bought, since step was fetched before
    // the raise.
    ReportStep(step->price);
}

void UpgradeWP::ReportStep(int price) const {
    // A reference, so the addition lands in the shared static counter before UpdateData runs.
    int& upgrades = AchivermentManager::timesUpgradeSpaceship;
    upgrades = SaturatingAdd(upgrades, 1);
    AchivermentManager::UpdateData();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER,
                                  IDDailyQuest::OTHER_UPGRADE_SPACESHIP_1_TIME);
    ReportSpending(isLimit ? "UpgradeLimit" : "UpgradePower", typeSpaceship, price);
    const auto report =
        isLimit ? AnalysticManager::UpdateShipLimit : AnalysticManager::UpdateShipPower;
    report(static_cast<ShipType>(typeSpaceship), Level());
}
