/*
 * Compares whole profiles before and after the ship migration, so a key that is lost, added or
 * left behind fails the test just as a wrong value does.
 */
#include "core/inventory/migrations.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/store/store.h"
#include "support/game_test.h"

namespace {

using MigrationsTest = GameTest;
using Profile = std::map<std::string, int>;

// Zeros are left out, so a key that was set to 0 counts the same as one that was removed.
// FirstSwipShip is skipped because the expected profiles list ship data only.
Profile NonZeroValues() {
    Profile profile;
    for (const std::string& key : Store::Keys()) {
        if (const int value = Store::GetInt(key, 0); value != 0 && key != "FirstSwipShip") {
            profile[key] = value;
        }
    }
    return profile;
}

TEST_F(MigrationsTest, ShipsAreRenumberedOnceAndOnlyForTheOldSaveVersion) {
    // With one of ships 4 and 5 owned, the ship and its values change number; with both owned, the
    // power value moves but Skin51 stays. In the last row Skin12 has to move to 13 before Skin11
    // takes its place, or one of the two skins would be lost.
    const std::vector<std::pair<Profile, Profile>> cases{
        {{{"SpaceShip4", 1}, {"PowerUpShip4", 7}, {"LimitPower4", 2}},
         {{"SpaceShip5", 1}, {"PowerUpShip5", 7}, {"LimitPower5", 2}}},
        {{{"SpaceShip5", 1}, {"PowerUpShip5", 3}, {"Skin51", 1}},
         {{"SpaceShip4", 1}, {"PowerUpShip4", 3}, {"Skin42", 1}}},
        {{{"SpaceShip4", 1}, {"SpaceShip5", 1}, {"PowerUpShip4", 9}, {"Skin51", 1}},
         {{"SpaceShip4", 1}, {"SpaceShip5", 1}, {"PowerUpShip5", 9}, {"Skin51", 1}}},
        {{{"Skin11", 1}, {"Skin71", 1}}, {{"Skin12", 1}, {"Skin72", 1}}},
        {{{"Skin11", 1}, {"Skin12", 1}}, {{"Skin12", 1}, {"Skin13", 1}}},
    };
    for (const auto& [before, after] : cases) {
        Store::DeleteAll();
        for (const auto& [key, value] : before) {
            Store::SetInt(key, value);
        }
        // Without the old save version nothing may change, and the call must not use up the single
        // run that the next one needs.
        SwipPrefShip::CheckSwipShip();
        EXPECT_EQ(NonZeroValues(), before);

        SwipPrefShip::CheckSwipShip("SavedGame_V3");
        // A second swap would turn ship 5 back into ship 4, so the repeated call has to do
        // nothing.
        SwipPrefShip::CheckSwipShip("SavedGame_V3");
        EXPECT_EQ(NonZeroValues(), after);
    }
}

}  // namespace
