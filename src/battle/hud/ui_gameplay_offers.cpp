// The rotation of shop offers that can stand between a result and what the player tapped for.
#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/profile/purchases.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/start_pack_controller.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/offers/ui_recommend_startpack.h"
#include "shop/subscriptions/subscription_manager.h"
#include "shop/subscriptions/ui_subscription.h"

namespace {

/// The values of `ItemManager::typeInappShow`.
enum class Offer { None, StartPack, Sale, Subscription, RandomSale, StartPackList };

constexpr int LAST_START_PACK = 5;
constexpr int MAX_SUBSCRIPTION_SHOWINGS = 5;

// Once the start packs are over a sale takes their place. Until then the current pack's number
// decides: pack 5 is still shown alone, while 6 opens the whole list.
Offer FirstOffer() {
    if (Offers::START_PACKS_OVER.Get()) {
        return Offer::Sale;
    }
    return ItemManager::GetCurrentStartPack() <= LAST_START_PACK ? Offer::StartPack
                                                                 : Offer::StartPackList;
}

// Offers the subscription only if it has not been shown yet and its own count of showings is below
// five. In all other cases a random sale fills the turn.
Offer SecondOffer() {
    const auto subscription = static_cast<int>(SubscriptionManager::showSubscription);
    if (ItemManager::isShowedSub ||
        ItemManager::GetCountShowSub(subscription) >= MAX_SUBSCRIPTION_SHOWINGS) {
        return Offer::RandomSale;
    }
    // The flag is set even if there turns out to be no subscription to show, so the next call goes
    // straight to a random sale.
    ItemManager::isShowedSub = true;
    const bool hasOne = SubscriptionManager::showSubscription != SubscriptionState::Nothing;
    return hasOne ? Offer::Subscription : Offer::RandomSale;
}

// Moves the rotation one step. A fresh player can go from None to StartPack, then Subscription,
// then RandomSale, which follows itself from there on. None is never returned, so the rotation
// does not start over by itself.
Offer OfferAfter(Offer last) {
    switch (last) {
        case Offer::None:
            return FirstOffer();
        case Offer::StartPack:
        case Offer::Sale:
        case Offer::StartPackList:
            return SecondOffer();
        case Offer::Subscription:
            return Offer::RandomSale;
        default:
            return last;
    }
}

// Each popup receives onClosed and has to run it, since that is what carries the player on to the
// place they tapped for. None shows nothing and leaves onClosed alone.
void ShowOffer(Offer offer, const Action& onClosed) {
    switch (offer) {
        case Offer::StartPack:
            UIRecommendStartpack::Instance().Show(ItemManager::GetCurrentStartPack(), onClosed);
            break;
        case Offer::Sale:
            if (GAMESTATE::isBestSale) {
                UIBestSale::Instance().Show(ItemManager::packBestSaling, onClosed);
            } else {
                DialogSaleItem::Instance().Show(Offers::SALE_PACK.Get(), true, onClosed);
            }
            break;
        case Offer::Subscription:
            UiSubscription::Instance().Show(onClosed);
            break;
        case Offer::RandomSale:
            DialogSaleItem::Instance().ShowRandom(onClosed, false);
            break;
        case Offer::StartPackList:
            StartPackController::Instance().Show(onClosed);
            break;
        case Offer::None:
            break;
    }
}

}  // namespace

void UIGameplay::CheckShowInapp(int uiAfterShowSale) {
    const Offer offer = OfferAfter(static_cast<Offer>(ItemManager::typeInappShow));
    // The position is stored before the popup opens, so every call advances the rotation. It is a
    // static and therefore carries over from one battle to the next.
    ItemManager::typeInappShow = static_cast<int>(offer);
    ShowOffer(offer, BoundTo(*this, [this, uiAfterShowSale] { CheckClickClose(uiAfterShowSale); }));
}

// Takes up what the player tapped for before the offer. ClickHomeLose, for example, passes Leave,
// which is 4, and arrives at LoadHomeOrEvent. A number outside AfterOffer does nothing.
void UIGameplay::CheckClickClose(int typeClick) {
    switch (static_cast<AfterOffer>(typeClick)) {
        case AfterOffer::ReplayWin:
            ReplayAfterWin();
            break;
        case AfterOffer::ReplayLoss:
            EndReplay();
            break;
        case AfterOffer::ChooseLevel:
            WaitScene::Instance().LoadScene("ChoseLevel");
            break;
        case AfterOffer::Leave:
            LoadHomeOrEvent();
            break;
        case AfterOffer::WorldBossLobby:
            WaitScene::Instance().LoadScene("BossWorldLoopy");
            break;
    }
}

// The callback runs at once, before this returns, with nothing shown in between.
void UIGameplay::CheckShowAd(Action callback) {
    callback();
}

void UIGameplay::CheckShowAdClickHome() {
    LoadHomeOrEvent();
}
