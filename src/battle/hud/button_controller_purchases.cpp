// The world buttons that spend money: boosters and revives.
#include "battle/hud/booster_kinds.h"
#include "battle/hud/button_controller.h"
#include "battle/hud/revive_steps.h"
#include "core/widgets/image_change.h"
#include "engine/ui/text.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int REVIVE_GOLD = 2000;
constexpr int VIP_FOR_SECOND_CRYSTAL_REVIVE = 5;
constexpr Vector2 MARKER_AFTER_REVIVE{-2.1f, -4.17f};

// Changes the mark and the button's picture together, 1 for chosen and 0 for not. The stock count
// is left to the caller.
void Choose(const BoosterKind& booster, bool chosen, SceneObject& button) {
    booster.chosen = chosen;
    button.Require<ImageChange>().ChangeImage(chosen ? 1 : 0);
}

// The holder needs a `Text` among its children, since the result is used without a check.
void WriteLabel(SceneObject& holder, std::string_view text) {
    const Ref<Text> label = holder.GetInChildren<Text>();
    label->SetText(text);
}

}  // namespace

// For a booster that is not unlimited, a count of 3 drops to 2 when it is chosen and returns to 3
// when it is let go. With none in stock, a tap offers a purchase instead.
void ButtonController::ToggleBooster(const BoosterKind& booster) {
    if (booster.chosen) {
        Choose(booster, false, Object());
        ++booster.count;
    } else if (booster.count > 0 || booster.IsUnlimited()) {
        Choose(booster, true, Object());
        booster.count -= booster.IsUnlimited() ? 0 : 1;
    } else {
        UIDialogBuyItem::Instance().Show(booster.item, booster.priceInGold,
                                         BoundTo(*this, [this, booster] { BuyBooster(booster); }));
    }
    booster.storeCount(false);
    WriteLabel(*gob2, booster.Label("x"));
}

// Runs as the buying dialog's callback. The bought booster goes straight to chosen and the count
// stays as it was; letting it go later is what adds it to the stock.
void ButtonController::BuyBooster(const BoosterKind& booster) {
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(booster.priceInGold)) {
        OfferGold();
        return;
    }
    wallet.UpdateGold(-booster.priceInGold, SpendGold::ItemInGame);
    Choose(booster, true, Object());
}

void ButtonController::OfferGold() {
    ShowDialog("Not enough gold.\n Buy more?", BoundTo(*this, [this] { InApp(); }));
}

void ButtonController::RelifeGold() {
    if (!Revive::PayGold(REVIVE_GOLD)) {
        OfferGold();
        return;
    }
    Revive::Accept(*gob, endless);
    Object().Parent()->SetActive(false);
    // `gob2` is a thing to move here, but the holder of the label on booster and crystal buttons.
    gob2->SetLocalPosition(MARKER_AFTER_REVIVE);
    gob3->SetActive(true);
    Revive::ReportSpending(REVIVE_GOLD);
}

void ButtonController::RelileCrystal() {
    const bool isVip = ItemManager::vip >= VIP_FOR_SECOND_CRYSTAL_REVIVE;
    // Read before `checkRLC` is set below. At VIP level 5 the first revive costs 1 crystal, turns
    // the label to x2 and keeps the button; the second costs 2 and hides it. At level 4 the button
    // goes after the first.
    const bool isSecond = checkRLC && isVip;
    if (!Revive::PayCrystals(isSecond ? 2 : 1)) {
        ShowDialog("Not enough crystal.\n Buy more?",
                   [] { DialogInapp::Instance().Show(DialogInapp::TAB_CRYSTAL, true); });
        return;
    }
    checkRLC = true;
    if (isVip && !isSecond) {
        WriteLabel(*gob2, "x2");
    } else {
        Object().SetActive(false);
    }
    Revive::Accept(*gob, endless);
    if (!isSecond) {
        Revive::ReportSpending(Revive::CRYSTAL_WORTH);
    }
}
