// The three 30-day subscriptions. Their names, misspelling included, are also the stored keys of
// their end times.
#pragma once

enum class SubscriptionState {
    Nothing,
    GoldenSubscription,
    CrystalSubcription,
    LegendarySubscription
};
