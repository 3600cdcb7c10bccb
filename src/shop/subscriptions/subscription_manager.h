// Keeps the three subscriptions on the trusted clock and pays their daily awards.
#pragma once

#include "core/singletons/singleton.h"
#include "shop/subscriptions/subscription_state.h"

class SubscriptionManager final : public Singleton<SubscriptionManager> {
public:
    /// The one to offer today; `Nothing` when none is left.
    static inline SubscriptionState showSubscription = SubscriptionState::Nothing;

    /// Whether a daily award is due; if so, it counts as given.
    bool CheckSubscription(SubscriptionState subscription);
    void GetDailyAwardByGoldenSubscription();
    void GetDailyAwardByCrystalSubscription();
    void GetDailyAwardLegendarySubscription();
};
