/*
 * Shows the panel of the plan that `SubscriptionManager` has picked and sends the purchase to the
 * store. `Show` leaves the plan's number in `ItemManager::idPackSub` and its product in `sku`; the
 * two click handlers work from these.
 */
#include "shop/subscriptions/ui_subscription.h"

#include "core/inventory/item_manager.h"
#include "engine/ui/text.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/subscriptions/subscription_manager.h"
#include "shop/subscriptions/subscription_plans.h"

UiSubscription::UiSubscription() : OfferPopup(ItemManager::isSubcriptionShow) {}

void UiSubscription::Show(Action callback) {
    using enum SubscriptionState;
    const SubscriptionState offered = SubscriptionManager::showSubscription;
    if (offered == Nothing) {
        // Nothing is opened, so the callback has to be dealt with here.
        Skip(callback);
        return;
    }
    // At most one of the three matches, so a panel left on by an earlier offer goes off.
    Golden->SetActive(offered == GoldenSubscription);
    Crystal->SetActive(offered == CrystalSubcription);
    Legendary->SetActive(offered == LegendarySubscription);
    ItemManager::idPackSub = static_cast<int>(offered);
    const SubscriptionPlan& plan = SubscriptionPlan::Of(offered);
    sku = plan.sku;
    priceSubscription->SetText(PriceOr(sku, plan.priceDefault));
    Open(std::move(callback));
}

void UiSubscription::ClickBuy() {
    PlayClick();
    // The result may arrive after the popup has gone, so the callback holds a `Ref` and tests it
    // before use.
    const auto onResult = [offer = Ref<UiSubscription>(this)](const PurchaseCallBack& result) {
        if (!result.success) {
            Dismiss(ShowPaymentFailed);
        } else if (offer) {
            // Emptying `closeAction` hands the callback over, so the popup does not keep it for a
            // second run.
            offer->HideThen(std::exchange(offer->closeAction, {}));
        }
    };
    InAppManager::Instance().PurchaseProduct(sku, ItemManager::idPackSub, IapStatus::Subscription,
                                             onResult);
}

void UiSubscription::ClickClose() {
    const int offered = ItemManager::idPackSub;
    // Counted for each plan, and only when the offer is closed with this button, not when it is
    // bought.
    ItemManager::SetCountShowSub(offered, ItemManager::GetCountShowSub(offered) + 1);
    Close();
}
