/*
 * Follows subscriptions from purchase to end by moving the clock and running the manager again.
 * GetSubscription starts one, PassDays shifts the time, and InitSubscriptionManager pays what is
 * due, so the tests call them in that order. The later tests cover which subscription is offered
 * next and how offers and awards appear on screen.
 */
#include "engine/platform/clock.h"
#include "shop/shop_test.h"
#include "shop/subscriptions/subscription_manager.h"
#include "shop/subscriptions/ui_subscription.h"

namespace {

using enum SubscriptionState;

class SubscriptionsTest : public ShopTest {
protected:
    static SubscriptionManager& Manager() { return SubscriptionManager::Instance(); }
    static void PassDays(double days) { Clock::JumpTo(Clock::UtcNow().AddDays(days)); }
};

TEST_F(SubscriptionsTest, PaysOnceADayForThirtyDaysAndThenEnds) {
    StartOn("Card");
    Manager().GetSubscription(GoldenSubscription);
    for (int day = 1; day <= 32; ++day) {
        Manager().InitSubscriptionManager();
        // The second run on the same day must pay nothing.
        Manager().InitSubscriptionManager();
        // Day 1 gives 6000 + 1000 = 7000, the amount that buying "subgolden" grants. From day 30
        // on the balance stays at 36,000.
        EXPECT_EQ(Stored("Gold"), 6000 + 1000 * std::min(day, 30)) << "day " << day;
        EXPECT_EQ(Stored("Golden_Subscription"), day <= 30) << "day " << day;
        PassDays(1);
    }
}

TEST_F(SubscriptionsTest, AClockSetBackEndsIt) {
    StartOn("Card");
    Manager().GetSubscription(CrystalSubcription);
    PassDays(-2);
    Manager().InitSubscriptionManager();
    // The 30 crystals of the purchase remain; only the subscription is ended.
    Run("expect Crystal_Subcription 0\nexpect TotalCrystal 30");
}

TEST_F(SubscriptionsTest, TheOfferMovesOnDailyAndPassesOverActiveOnes) {
    StartOn("Card");
    EXPECT_EQ(Manager().CheckHasSubscription(), GoldenSubscription);
    PassDays(1);
    EXPECT_EQ(Manager().CheckHasSubscription(), CrystalSubcription);
    // A repeated question on the same day must not move the offer on.
    EXPECT_EQ(Manager().CheckHasSubscription(), CrystalSubcription);
    Run("set Crystal_Subcription 1\nset Legendary_Subscription 1");
    EXPECT_EQ(Manager().CheckHasSubscription(), GoldenSubscription);
    Run("set Golden_Subscription 1");
    EXPECT_EQ(Manager().CheckHasSubscription(), Nothing);
}

TEST_F(SubscriptionsTest, ClosingTheOfferIsCountedAndBuyingBothThanksAndGoesOn) {
    StartOn("Card");
    ConnectStore();
    Run("open UiSubscription\ntap btnClose\nwait 1\nexpect CountShowSub1 1");
    int callbacks = 0;
    UiSubscription::Instance().Show([&] { ++callbacks; });
    Run("wait 1\ntap btnBuy\nwait 2\nexpect text 7,000\nexpect popup DialogGetVipPoint");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(SubscriptionManager::showSubscription, CrystalSubcription);
}

TEST_F(SubscriptionsTest, AVisitHomeShowsTheDueAwardsOneAfterAnother) {
    // Too early in the campaign for a daily gift to come first.
    StartOn("Card", "set Level 2");
    Manager().GetSubscription(GoldenSubscription);
    Manager().GetSubscription(CrystalSubcription);
    PassDays(1);
    Run("open Home\nwait 3\nexpect text \"Golden Subscription\"");
    // Awards are paid as they are shown: gold is already at 7000 + 1000, while crystals stay at 30
    // until the first panel is claimed.
    Run("expect Gold 8000\nexpect TotalCrystal 30");
    ClaimRewards();
    Run("wait 2\nexpect text \"Crystal Subscription\"\nexpect TotalCrystal 35");
}

}  // namespace
