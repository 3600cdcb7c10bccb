/*
 * Holds the fixed table of prices and awards, and derives the stored key of a plan's last award
 * from that of its end.
 */
#include "shop/subscriptions/subscription_plans.h"

#include <array>

// The table is built on the first call, in the order of the enum, because the number less one is
// the index. `Nothing` wraps round to a huge index, which `at` rejects.
const SubscriptionPlan& SubscriptionPlan::Of(SubscriptionState subscription) {
    using enum TypeRewardAll;
    // clang-format off
    static const std::array<SubscriptionPlan, std::size(ALL)> PLANS{{
        {Subscriptions::GOLDEN, "subgolden", "5$", "Gold",
         {GOLD, 6000}, {{GOLD, 1000}, {ITEM_POWER, 1}, {ITEM_SUPER, 1}}},
        {Subscriptions::CRYSTAL, "subcrystal", "10$", "Crystal",
         {CRYSTAL, 25}, {{CRYSTAL, 5}, {ITEM_MISSILE, 1}, {ITEM_SHIELD, 1}}},
        {Subscriptions::LEGENDARY, "sublegendary", "40$", "Legendary",
         {EPIC_CHEST, 10}, {{EPIC_CHEST, 1}, {NORMAL_CHEST, 1}, {ITEM_LIFE, 1}}},
    }};
    // clang-format on
    return PLANS.at(static_cast<std::size_t>(subscription) - 1);
}

StoredDate SubscriptionPlan::LastAward() const {
    return StoredFamily<StoredDate>("TimeGet")[keys.end.Name()];
}
