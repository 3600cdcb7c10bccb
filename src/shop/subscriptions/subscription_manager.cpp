#include "shop/subscriptions/subscription_manager.h"

// PENDING
bool SubscriptionManager::CheckSubscription(SubscriptionState) {
    return false;
}

// PENDING
void SubscriptionManager::GetDailyAwardByGoldenSubscription() {}

// PENDING
void SubscriptionManager::GetDailyAwardByCrystalSubscription() {}

// PENDING
void SubscriptionManager::GetDailyAwardLegendarySubscription() {}
