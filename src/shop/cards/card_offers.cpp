/*
 * Finds a level's price in two steps: the card picks a ladder, the level a rung on it.
 */
#include "shop/cards/card_offers.h"

namespace {

using enum CardCurrency;
using Ladder = std::array<CardPrice, Cards::MAX_LEVEL>;

// By how much a card changes a battle.
constexpr Ladder MINOR{
    {{Gold, 2000, 8}, {Gold, 8000, 30}, {Crystals, 25, 70}, {Crystals, 60, 130}}};
constexpr Ladder USEFUL{
    {{Gold, 4000, 12}, {Gold, 15'000, 40}, {Crystals, 45, 90}, {Crystals, 110, 170}}};
constexpr Ladder STRONG{
    {{Gold, 8000, 18}, {Gold, 30'000, 55}, {Crystals, 80, 120}, {Crystals, 200, 220}}};

// In the order of CARDS: card 2, DAMAGE, climbs STRONG, so its level 3 costs 80 crystals and asks
// for 120 stars.
constexpr std::array<const Ladder*, CardOffers::CARDS.size()> LADDERS{
    &USEFUL, &USEFUL, &STRONG, &STRONG, &STRONG, &USEFUL, &MINOR, &USEFUL, &MINOR, &MINOR};

constexpr int SUPER_TIME_CARD = 1;

}  // namespace

std::optional<CardPrice> CardOffers::PriceOf(int card, int level) {
    if (card == SUPER_TIME_CARD && level == 1) {
        return std::nullopt;
    }
    // Levels count from 1, rungs from 0. A level of 0 makes at() throw.
    return LADDERS.at(card)->at(level - 1);
}
