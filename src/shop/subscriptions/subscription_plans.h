// What each of the three subscriptions costs and pays, and where its state is kept.
#pragma once

#include <string_view>

#include "core/profile/purchases.h"
#include "shop/goods/goods.h"
#include "shop/subscriptions/subscription_state.h"

struct SubscriptionPlan {
    static constexpr int DAYS = 30;
    static constexpr SubscriptionState ALL[] = {SubscriptionState::GoldenSubscription,
                                                SubscriptionState::CrystalSubcription,
                                                SubscriptionState::LegendarySubscription};

    Subscriptions::Keys keys;
    std::string_view sku;
    std::string_view priceDefault;
    /// For the log.
    std::string_view name;
    Reward oneTime;
    /// The first is of the one-time award's kind.
    Goods daily;

    /// Throws for `Nothing`.
    static const SubscriptionPlan& Of(SubscriptionState subscription);
    StoredDate LastAward() const;
};
