/*
 * Runs each plan from purchase to expiry on the clock of `TimeFromToGoogle`. A purchase stores the
 * end, marks the plan active and pays the first awards; later, `CheckSubscription` decides whether
 * a day's award is due and marks it as given before the caller pays it. Separately, a stored turn
 * moves through the plans day by day, and `CheckHasSubscription` skips the active ones to find the
 * plan to offer.
 */
#include "shop/subscriptions/subscription_manager.h"

#include <algorithm>

#include "core/popups/popup_manager.h"
#include "core/time/time_from_to_google.h"
#include "engine/platform/log.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/subscriptions/subscription_plans.h"

namespace {

// 0 until the first offer, then the number of a plan.
constexpr StoredInt OFFER_TURN{"DayShowSub"};
constexpr StoredDate OFFER_TURN_DAY{"lastDay"};

constexpr RewardSource SUBSCRIBED{CollectGold::Subscription, CollectCrystal::Subscription};
constexpr int PLAN_COUNT = std::size(SubscriptionPlan::ALL);

DateTime Now() {
    return TimeFromToGoogle::Instance().Now();
}

bool IsPlan(int number) {
    return number >= 1 && number <= PLAN_COUNT;
}

// The turn goes round: 1, 2, 3 and back to 1.
int After(int number) {
    return number == PLAN_COUNT ? 1 : number + 1;
}

bool IsActive(SubscriptionState subscription) {
    return SubscriptionPlan::Of(subscription).keys.active.Get();
}

bool IsScreenBusy(const UIRewardAll& panel) {
    return panel.uiReward->IsActiveSelf() || panel.uiRewardResult->IsActiveSelf() ||
           ZembraAPI::PopupManager::Instance().Count() > 0;
}

}  // namespace

void SubscriptionManager::GetSubscription(SubscriptionState subscription) {
    if (!IsPlan(static_cast<int>(subscription))) {
        return;
    }
    const SubscriptionPlan& plan = SubscriptionPlan::Of(subscription);
    const DateTime end = Now().AddDays(SubscriptionPlan::DAYS);
    plan.keys.end.Set(end);
    // `CheckSubscription` will find today's award given, because `PayDaily` below pays it.
    plan.LastAward().Set(Now());
    Log::Info("{} runs until {}", plan.keys.end.Name(), end.ToIso());
    plan.keys.active.Set();
    // Must precede `PayDaily`, which raises the count to 1 for the first day.
    plan.keys.daysPaid.Set(0);
    PayOneTime(subscription);
    PayDaily(subscription);
    // The plan just bought is active now, so another takes its place as the offer, or `Nothing`
    // does.
    showSubscription = CheckHasSubscription();
}

bool SubscriptionManager::CheckSubscription(SubscriptionState subscription) {
    const SubscriptionPlan& plan = SubscriptionPlan::Of(subscription);
    const DateTime now = Now();
    const DateTime last = plan.LastAward().GetOr(now);
    if (last.Day() == now.Day()) {
        return false;
    }
    // A missing end counts as now and so fails this test, which ends the plan.
    if (now > last && plan.keys.end.GetOr(now) > now) {
        // Marked before the caller pays, so a second call on the same day returns false.
        plan.LastAward().Set(now);
        return true;
    }
    Log::Info("Out Of date {}================", plan.name);
    plan.keys.active.Set(false);
    return false;
}

void SubscriptionManager::InitSubscriptionManager() {
    for (const SubscriptionState subscription : SubscriptionPlan::ALL) {
        const Subscriptions::Keys& keys = SubscriptionPlan::Of(subscription).keys;
        // A second limit beside the end date: the purchase itself counts as the first paid day.
        if (keys.daysPaid.Get() > SubscriptionPlan::DAYS) {
            keys.active.Set(false);
        } else if (keys.active.Get() && CheckSubscription(subscription)) {
            PayDaily(subscription);
        }
    }
}

void SubscriptionManager::PayDaily(SubscriptionState subscription) {
    const SubscriptionPlan& plan = SubscriptionPlan::Of(subscription);
    plan.keys.daysPaid.Add(1);
    Grant(plan.daily, SUBSCRIBED);
}

void SubscriptionManager::PayOneTime(SubscriptionState subscription) {
    const SubscriptionPlan& plan = SubscriptionPlan::Of(subscription);
    plan.oneTime.Grant(SUBSCRIBED);
    Goods firstDay = plan.daily;
    // Changes only the copy that is shown. For the golden plan it reads 1000 + 6000 = 7000 gold in
    // one entry, while the one-time part is granted above and the daily part by `PayDaily`.
    firstDay.front().amount += plan.oneTime.amount;
    Reveal(firstDay);
}

SubscriptionState SubscriptionManager::CheckHasSubscription() {
    int number = static_cast<int>(ShowRecommentSub());
    // At most one round. With turn 2 and plans 2 and 3 active, it tries 2 and 3 and settles on 1.
    // A stored number that is no plan ends the search at once.
    for (int tried = 0; tried < PLAN_COUNT && IsPlan(number); ++tried) {
        if (!IsActive(static_cast<SubscriptionState>(number))) {
            // Keeps the plan it settled on, so that the next day's turn moves on from there.
            OFFER_TURN.Set(number);
            return static_cast<SubscriptionState>(number);
        }
        number = After(number);
    }
    return Nothing;
}

SubscriptionState SubscriptionManager::ShowRecommentSub() {
    const int turn = OFFER_TURN.Get();
    const DateTime now = Now();
    if (turn == 0) {
        OFFER_TURN.Set(1);
        OFFER_TURN_DAY.Set(now);
        return GoldenSubscription;
    }
    const DateTime last = OFFER_TURN_DAY.GetOr(now);
    // The turn stays while no part of the stored date is behind today's. From 31 January to 1
    // February the month is behind, so the turn moves.
    if (last.Year() >= now.Year() && last.Month() >= now.Month() && last.Day() >= now.Day()) {
        return static_cast<SubscriptionState>(turn);
    }
    // Only the day is stored here; `CheckHasSubscription` stores the turn once it has found an
    // inactive plan.
    OFFER_TURN_DAY.Set(now);
    return static_cast<SubscriptionState>(IsPlan(turn) ? After(turn) : turn);
}

int SubscriptionManager::CountSubscription() const {
    return static_cast<int>(std::ranges::count_if(SubscriptionPlan::ALL, IsActive));
}

Sequence SubscriptionCollector::Collect() {
    for (const SubscriptionState subscription : SubscriptionPlan::ALL) {
        // Waits at least one frame before each plan, and longer while a reward or popup is open,
        // so the panels do not cover one another.
        do {
            co_await NextFrame();
        } while (IsScreenBusy(*UIRewardAll::instance));
        UIRewardAll::instance->ShowSubscription(static_cast<int>(subscription));
    }
}
