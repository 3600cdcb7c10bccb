/*
 * Hands a list of rewards to the player lot by lot, and shows such a list on the reward panel. A
 * lot is tried as event coins, then as the wing, then as a ship or card; what none of these claims
 * grants itself. Granting and revealing are separate calls, and neither triggers the other.
 */
#include "shop/goods/goods.h"

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/rent/rentmanager.h"

namespace {

using enum TypeRewardAll;

struct CardGift {
    TypeRewardAll kind;
    StoredInt card;
    int level;
};

constexpr CardGift CARD_GIFTS[] = {
    {CARD_DAMAGE, Cards::DAMAGE, 1},           {CARD_POWER, Cards::POWER, 1},
    {CARD_SHIELD, Cards::SHIELD_TIME, 1},      {CARD_SLOW_BULLET, Cards::SLOW_BULLET, 1},
    {CARD_TIME_SUPER_4, Cards::SUPER_TIME, 4}, {CARD_POWER_4, Cards::POWER, 4},
    {CARD_QUEST_DROP, Cards::QUEST_DROP, 4},   {CARD_DRONE_TIME, Cards::DRONE_TIME, 4},
};

constexpr int FIRST_SOLD_SHIP = 4;
constexpr int SOLD_WING = 3;

bool GrantUnlock(TypeRewardAll kind) {
    if (kind >= UNLOCK_SPACE4 && kind <= UNLOCK_SPACE9) {
        // The ship follows from the kind's distance to UNLOCK_SPACE4: that kind gives ship 4, the
        // one two places on gives ship 6. The kinds in this range must therefore stay consecutive
        // and in order.
        GrantShip(FIRST_SOLD_SHIP + static_cast<int>(kind) - static_cast<int>(UNLOCK_SPACE4));
        return true;
    }
    for (const CardGift& gift : CARD_GIFTS) {
        if (gift.kind == kind) {
            gift.card.RaiseTo(gift.level);
            return true;
        }
    }
    return false;
}

void GrantLot(const Reward& lot, const RewardSource& source) {
    if (lot.kind == COIN_EVENT) {
        // The name is read at the moment of granting, so it must already be that of the event the
        // coins belong to.
        EventProgress::COINS[GAMESTATE::nameEvent].Add(lot.amount);
    } else if (lot.kind == SUPER_WING_3) {
        ItemManager::SetSuperWing(SOLD_WING, 1);
        ItemManager::SetSuperWingUsing(SOLD_WING);
    } else if (!GrantUnlock(lot.kind)) {
        lot.Grant(source);
    }
}

}  // namespace

void Grant(const Goods& goods, const RewardSource& source) {
    for (const Reward& lot : goods) {
        GrantLot(lot, source);
    }
}

void GrantShip(int ship) {
    // Left running, the rent's expiry would take away the ship that has just been paid for.
    Rentmanager* rent = Rentmanager::instance.Get();
    if (rent && Rentmanager::_is_count_time && rent->_current_minirent.index == ship) {
        rent->Out_date();
    }
    // Has to come after Out_date, or the end of the rent would undo the purchase.
    Hangar::Owned(ship).Set();
}

void Reveal(const Goods& goods) {
    if (goods.empty() || !UIRewardAll::instance) {
        return;
    }
    // The panel takes two parallel lists, so each lot adds one entry to both, even when its amount
    // is 0.
    std::vector<TypeRewardAll> kinds;
    std::vector<int> amounts;
    for (const Reward& lot : goods) {
        kinds.push_back(lot.kind);
        amounts.push_back(lot.amount);
    }
    UIRewardAll::instance->ShowItem(kinds, amounts);
}
