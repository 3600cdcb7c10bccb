/*
 * Checks the power total of the fleet, the league that a power falls into and the order in which
 * opponent bands are tried. The total is built up from a fresh profile; the other two tests set
 * the override, which stands in for the calculated total.
 */
#include "core/power/combat_power_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/profile/hangar.h"
#include "support/game_test.h"

namespace {

using CombatPowerTest = GameTest;
using Orders = std::set<std::vector<int>>;

TEST_F(CombatPowerTest, EveryPartOfTheFleetCounts) {
    const auto total = CombatPowerManager::CalculateTotalCP;
    EXPECT_EQ(total(), 30000);

    // Wing 3 and the power of a mini ship that isn't owned add nothing. Wing 2 and owning mini
    // ship 2 then raise the total by 10000.
    Hangar::WING_STATE[3].Set(1);
    Hangar::MINI_SHIP_POWER[2].Set(15);
    EXPECT_EQ(total(), 30000);
    Hangar::WING_STATE[2].Set(1);
    Hangar::MINI_SHIP_OWNED[2].Set();
    EXPECT_EQ(total(), 30000 + 2000 + 8000);

    Cards::DAMAGE.Set(99);
    Cards::POWER.Set(-1);
    EXPECT_EQ(total(), 40000 + 8000);

    // The best ship counts in full, and a tenth again in the average.
    Hangar::Owned(9).Set();
    Hangar::POWER[9].Set(12);
    Hangar::LIMIT[9].Set(5);
    Hangar::SKIN_OWNED[9][2].Set();
    // The ship is worth 250000, and a tenth of that is 25000, so the total is 323000.
    EXPECT_EQ(total(), 48000 + 250000 + 25000);
}

TEST_F(CombatPowerTest, ABoundBelongsToTheLeagueAbove) {
    // The lower bound is inclusive: 160999 is still league 4, and 161000 is league 5.
    for (const auto& [power, league] : {std::pair{0, 1}, {90000, 2}, {160999, 4}, {161000, 5}}) {
        Hangar::COMBAT_POWER_OVERRIDE.Set(power);
        EXPECT_EQ(CombatPowerManager::GetPvPRangeByCombat(), league) << power;
    }
}

TEST_F(CombatPowerTest, OpponentBandsComeNearestFirst) {
    struct Case {
        int power;
        int league;
        Orders orders;
    };
    // For league 3 the codes are 31 to 34 for its own bands and 2 for the league below. Several
    // orders are listed where two bands are equally near; league 6 gives an empty order.
    const std::vector<Case> cases{
        {30000, 1, {{0, 11, 12, 13, 14}}},
        {50000, 1, {{11, 0, 12, 13, 14}, {11, 12, 0, 13, 14}}},
        {135000,
         3,
         {{32, 31, 33, 2, 34}, {32, 31, 33, 34, 2}, {32, 33, 31, 2, 34}, {32, 33, 31, 34, 2}}},
        {191000, 5, {{53, 52, 54, 51, 4}, {53, 54, 52, 51, 4}}},
        {29999, 1, {{14, 13, 12, 11, 0}}},
        {30000, 6, {std::vector<int>()}},
    };
    for (const Case& each : cases) {
        Hangar::COMBAT_POWER_OVERRIDE.Set(each.power);
        Orders seen;
        // Ties are broken at random. With four equally likely orders, the chance that 100 draws
        // miss one is about one in a trillion.
        for (int draw = 0; draw < 100; ++draw) {
            seen.insert(CombatPowerManager::GetDevideCPRange({}, each.league));
        }
        EXPECT_EQ(seen, each.orders) << each.power;
    }
}

}  // namespace
