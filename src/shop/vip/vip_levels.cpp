/*
 * Looks up what a VIP level pays and measures the player's distance to the next level from the
 * stored level and points.
 */
#include "shop/vip/vip_levels.h"

#include <algorithm>
#include <array>

#include "core/profile/purchases.h"

Goods VipLevels::RewardOf(int level) {
    using enum TypeRewardAll;
    static const std::array<Goods, VipStatus::MAX_LEVEL> REWARDS{{
        {{GOLD, 1000}, {CARD_SHIELD}},
        {{CRYSTAL, 2}, {ITEM_POWER, 2}},
        {{GOLD, 4000}, {ITEM_SUPER, 2}},
        {{CRYSTAL, 5}, {ITEM_LIFE, 5}},
        {{GOLD, 10'000}, {CRYSTAL, 10}},
        {{ITEM_SHIELD, 5}, {CARD_SLOW_BULLET}},
        {{CRYSTAL, 30}, {ITEM_SHIELD, 10}},
        {{GOLD, 50'000}, {CRYSTAL, 50}},
        {{GOLD, 100'000}, {CARD_TIME_SUPER_4}},
        {{CRYSTAL, 100}, {CARD_POWER_4}},
        {{NORMAL_CHEST, 30}, {CARD_QUEST_DROP}},
        {{EPIC_CHEST, 30}, {CARD_DRONE_TIME}},
    }};
    // Level 1 sits at index 0.
    return level >= 1 && level <= VipStatus::MAX_LEVEL ? REWARDS[level - 1] : Goods{};
}

int VipLevels::NextThreshold() {
    // Index n holds the total for level n + 1: at level 3, index 3 gives that of level 4. The
    // clamp keeps the top level on the last entry.
    return VipStatus::THRESHOLDS[std::clamp(VipStatus::LEVEL.Get(), 0, VipStatus::MAX_LEVEL - 1)];
}

int VipLevels::PointsToNext() {
    return std::max(NextThreshold() - std::max(VipStatus::POINTS.Get(), 0), 0);
}
