// The ten cards in the order of their screen, and the price of each level. Nothing here needs the
// store: the lower levels cost gold, the higher ones crystals, and all ask for campaign stars.
#pragma once

#include <array>
#include <optional>

#include "core/profile/hangar.h"

enum class CardCurrency { Gold, Crystals, Money };

struct CardPrice {
    CardCurrency currency;
    int cost;
    int stars;
};

namespace CardOffers {

inline constexpr std::array CARDS{Cards::SHIELD_TIME, Cards::SUPER_TIME,  Cards::DAMAGE,
                                  Cards::POWER,       Cards::SLOW_BULLET, Cards::SLOW_ENEMY,
                                  Cards::BOMB_DAMAGE, Cards::DRONE_TIME,  Cards::QUEST_DROP,
                                  Cards::LUCKY_SHIP};

/// Nothing for the one level that is a gift.
std::optional<CardPrice> PriceOf(int card, int level);

}  // namespace CardOffers
