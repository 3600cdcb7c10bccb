// Keeps the three subscriptions on the trusted clock, pays their awards, and picks the one to
// offer.
#pragma once

#include "core/singletons/singleton.h"
#include "shop/subscriptions/subscription_state.h"

class SubscriptionManager final : public Singleton<SubscriptionManager> {
public:
    /// The one to offer today; `Nothing` when none is left.
    static inline SubscriptionState showSubscription = SubscriptionState::Nothing;

    /// Starts it, or starts it afresh, and pays the first awards.
    void GetSubscription(SubscriptionState subscription);
    /// Whether a daily award is due; if so, it counts as given. Ends one that has run out.
    bool CheckSubscription(SubscriptionState subscription);
    /// Pays every daily award that is due, without showing them.
    void InitSubscriptionManager();

    void GetDailyAwardByGoldenSubscription() { PayDaily(GoldenSubscription); }
    void GetDailyAwardByCrystalSubscription() { PayDaily(CrystalSubcription); }
    void GetDailyAwardLegendarySubscription() { PayDaily(LegendarySubscription); }
    void GetAwardByGoldenSubscriptionOneTime() { PayOneTime(GoldenSubscription); }
    void GetAwardByCrystalSubscriptionOneTime() { PayOneTime(CrystalSubcription); }
    void GetAwardByLegendarySubscriptionOneTime() { PayOneTime(LegendarySubscription); }

    /// The first inactive subscription from today's turn on.
    SubscriptionState CheckHasSubscription();
    /// Whose turn it is today.
    SubscriptionState ShowRecommentSub();
    int CountSubscription() const;

    void OnCreate() override { showSubscription = CheckHasSubscription(); }

private:
    using enum SubscriptionState;

    static void PayDaily(SubscriptionState subscription);
    /// The panel that it opens includes the first daily award.
    static void PayOneTime(SubscriptionState subscription);
};

/// Has the scene's reward panel pay and show the daily awards that are due, one after another.
class SubscriptionCollector final : public Component {
public:
    void OnFirstFrame() override { Start(Collect()); }

private:
    Sequence Collect();
};
