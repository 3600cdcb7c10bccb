/*
 * Draws and sells one level of a card. Redraw compares the stored level with typeCard, sets the
 * labels and counts the player's stars; ClickBuy relies on that count, so Redraw must run before a
 * click and again when stars change. Wallet purchases finish at once through Pay, money purchases
 * later through a callback, and both end in CardBought.
 */
#include "shop/cards/buy_card_manager.h"

#include <algorithm>

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"
#include "shop/cards/card_manager.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

/// The code of every card product; its button, not the purchase manager, grants the card.
constexpr int CARD_PRODUCT = 100;
/// Far beyond the campaign's end: a damaged profile must not be counted for minutes.
constexpr int MOST_LEVELS_COUNTED = 1000;

int CountStars() {
    const int last = std::min(Progress::LEVEL.Get(), MOST_LEVELS_COUNTED);
    int stars = 0;
    for (int level = 1; level <= last; ++level) {
        // A level without a stored result counts as one star: with LEVEL at 3 and results 3, none
        // and 2, the total is 3 + 1 + 2 = 6.
        stars = SaturatingAdd(stars, Progress::STARS[level].GetOr(1));
    }
    return stars;
}

}  // namespace

void BuyCardManager::Redraw() {
    // The profile keeps only the highest level, so a stored 3 means that levels 1, 2 and 3 are
    // owned.
    const bool owned = idCard.Get() >= typeCard;
    txtHaveThis->SetActive(owned);
    if (sameThis) {
        sameThis->SetActive(!owned);
    }
    // A marker stops here because it may have no txtCost, and because hiding its object could hide
    // the row that it stands for.
    if (notBuy) {
        return;
    }
    Object().SetActive(!owned);
    const bool forMoney = typeBuy == CardCurrency::Money;
    txtCost->SetText(forMoney ? PriceOr(skuInapp, costInapp) : Grouped(cost));
    coutStar = CountStars();
    if (txtRequire) {
        txtRequire->SetText(Tr("msg_require", requireStar));
        txtRequire->Object().SetActive(!owned && !forMoney && coutStar < requireStar);
    }
}

void BuyCardManager::ClickBuy() {
    // The count of open popups keeps a click from buying behind a dialog.
    if (notBuy || idCard.Get() >= typeCard || ZembraAPI::PopupManager::Instance().Count() > 0) {
        return;
    }
    PlayClick();
    if (typeBuy == CardCurrency::Money) {
        BuyForMoney();
    } else if (coutStar < requireStar) {
        DialogConfirm::Instance().Show(Tr("msg_require_star", requireStar));
    } else if (Pay()) {
        CardBought();
    }
}

void BuyCardManager::BuyForMoney() {
    const auto onResult = BoundTo(*this, [this](const PurchaseCallBack& result) {
        if (result.success) {
            CardBought();
        } else {
            ShowPaymentFailed();
        }
    });
    InAppManager::Instance().PurchaseProduct(skuInapp, CARD_PRODUCT, IapStatus::Card, onResult);
}

bool BuyCardManager::Pay() const {
    GoldInapp& wallet = GoldInapp::Instance();
    if (typeBuy == CardCurrency::Crystals) {
        if (!wallet.CheckCrystal(cost)) {
            OfferMoreCrystals();
            return false;
        }
        // The wallet takes a signed change, so a cost of 50 is passed as -50, and only once
        // CheckCrystal has agreed.
        wallet.UpdateCrystal(-cost, SpendCrystal::Card);
        return true;
    }
    if (!wallet.CheckGold(cost)) {
        OfferMoreGold();
        return false;
    }
    wallet.UpdateGold(-cost, SpendGold::Card);
    return true;
}

void BuyCardManager::CardBought() {
    idCard.RaiseTo(typeCard);
    CardManager::Instance().UpdateColor();
}
