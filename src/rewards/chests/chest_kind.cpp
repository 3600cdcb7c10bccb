/*
 * Holds the table of chests and the rules for opening one: a kind needs both stock and a finished
 * cooldown, and using it takes one and sets when its next may be opened.
 */
#include "rewards/chests/chest_kind.h"

#include <algorithm>

#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/time/time_from_to_google.h"

namespace {

using enum TypeRewardAll;

constexpr int VIP_WITHOUT_COOLDOWN = 11;
constexpr double COOLDOWN_HOURS = 0.5;
constexpr double SUBSCRIBER_COOLDOWN_HOURS = 0.25;

// Of() indexes this by the value of TypeChest, so the order must match the enum.
constexpr ChestKind KINDS[] = {
    {NORMAL_CHEST, 3, 8, Stock::NORMAL_CHESTS, StoredDate("CountDownNormalChest")},
    {EPIC_CHEST, 5, 20, Stock::EPIC_CHESTS, StoredDate("CountDownEpicChest")},
};

// VIP level is checked first, so from level 11 on the subscription makes no difference.
double CooldownHours() {
    if (VipStatus::LEVEL.Get() >= VIP_WITHOUT_COOLDOWN) {
        return 0;
    }
    return Subscriptions::LEGENDARY.active.Get() ? SUBSCRIBER_COOLDOWN_HOURS : COOLDOWN_HOURS;
}

}  // namespace

// A prize listed twice is twice as likely: PIECE has 2 chances in 5 in the last slot, but 1 in 5
// in the third.
const std::array<std::array<Reward, 5>, ChestKind::MOST_SLOTS> ChestKind::SLOT_PRIZES{{
    {{{ITEM_POWER, 1}, {ITEM_SUPER, 1}, {ITEM_SHIELD, 1}, {ITEM_BOMB, 1}, {ITEM_LIFE, 1}}},
    {{{NUM_SPACE4, 1}, {NUM_SPACE5, 1}, {NUM_SPACE6, 1}, {NUM_SPACE7, 1}, {NUM_SPACE8, 1}}},
    {{{GOLD, 1000}, {GOLD, 2000}, {GOLD, 3000}, {GOLD, 4000}, {PIECE, 1}}},
    {{{NUM_SPACE6, 1}, {NUM_SPACE7, 1}, {NUM_SPACE8, 1}, {NUM_SPACE9, 1}, {NUM_SPACE10, 1}}},
    {{{CRYSTAL, 1}, {CRYSTAL, 2}, {CRYSTAL, 3}, {PIECE, 1}, {PIECE, 1}}},
}};

const ChestKind& ChestKind::Of(TypeChest type) {
    return KINDS[static_cast<int>(type)];
}

bool ChestKind::CanOpenAny() {
    return std::ranges::any_of(KINDS, &ChestKind::CanOpen);
}

// With no stored end, now stands in for it and the result is exactly zero, which counts as ready.
TimeSpan ChestKind::TimeLeft() const {
    const DateTime now = TimeFromToGoogle::Instance().Now();
    return cooldownEnd.GetOr(now) - now;
}

bool ChestKind::CanOpen() const {
    return stock.Get() > 0 && TimeLeft() <= TimeSpan();
}

// Expects CanOpen() to hold. The cooldown's length is fixed here, so a later change of VIP level
// does not alter one already running.
void ChestKind::Use() const {
    cooldownEnd.Set(TimeFromToGoogle::Instance().Now().AddHours(CooldownHours()));
    stock.Add(-1);
}
