/*
 * Turns the list of unlocked ships into weights and picks one ship by a roll along them.
 * WeighOwnedShips builds the weights; GetRandomShip then takes out the current ship, adds up the
 * rest and walks them with the roll. The cap on drops is tested after the pick, against a count
 * that is read here but not raised.
 */
#include "battle/items/random_bonus_manager.h"

#include <cmath>

#include "core/state/game_state.h"
#include "engine/math/random.h"

namespace {

/// The weight of ship n, at element n - 1.
constexpr float randomShipPercentages[] = {100, 100, 100, 110, 120, 130, 140, 150, 160, 170};
constexpr int MOST_DROPS_OF_A_SHIP = 2;
constexpr int NO_SHIP = -1;

}  // namespace

// With ships 1, 3 and 4 of four unlocked, the best is 4, and ships 3 and 1 split the 100 of ship
// 2, so that each weighs 150. The list may not outgrow the weight table.
std::vector<RandomBonusManager::BonusShipInfo> RandomBonusManager::WeighOwnedShips() const {
    int best = static_cast<int>(mUnlockedShips.size());
    while (best > 0 && mUnlockedShips[best - 1] == 0) {
        --best;
    }
    if (best == 0) {
        return {};
    }
    std::vector<BonusShipInfo> owned;
    float unclaimed = 0;
    for (int ship = best - 1; ship >= 1; --ship) {
        if (mUnlockedShips[ship - 1] != 0) {
            owned.push_back({ship, randomShipPercentages[ship - 1]});
        } else {
            unclaimed += randomShipPercentages[ship - 1];
        }
    }
    // When the best ship is the only one owned, this loop has no pass, so nothing is divided by
    // zero.
    for (BonusShipInfo& ship : owned) {
        ship.percentBonus += unclaimed / static_cast<float>(owned.size());
    }
    // The best ship takes no share, but is the one that the lucky-ship card favours.
    owned.push_back(
        {best, std::trunc(randomShipPercentages[best - 1] * GAMESTATE::percentLuckyShip)});
    return owned;
}

int RandomBonusManager::GetRandomShip(int currentShip) const {
    std::vector<BonusShipInfo> ships = WeighOwnedShips();
    std::erase_if(ships, [&](const BonusShipInfo& ship) { return ship.id == currentShip; });
    float total = 0;
    for (const BonusShipInfo& ship : ships) {
        total += ship.percentBonus;
    }
    float roll = Random::Float(1, total - 1);
    for (const BonusShipInfo& ship : ships) {
        if (roll < ship.percentBonus) {
            // A ship at its cap is not replaced by another: its share of the rolls becomes no
            // drop, and the odds of the others stay as they are.
            const bool spent = GAMESTATE::turnDropSpaceShip[ship.id - 1] >= MOST_DROPS_OF_A_SHIP;
            return spent ? NO_SHIP : ship.id;
        }
        roll -= ship.percentBonus;
    }
    return NO_SHIP;
}
