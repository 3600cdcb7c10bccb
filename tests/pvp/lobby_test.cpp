#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/pvp_keys.h"
#include "support/game_test.h"

namespace {

using PvPLobbyTest = GameTest;

TEST_F(PvPLobbyTest, TheHourlyCheckCountsOnlyForASignedInPlayerAndOnceAnHour) {
    GAMESTATE::user_id.clear();
    SceneObject::Create("lobby").Add<MultiChoseLevel>();
    Step(2);
    EXPECT_FALSE(PvPKeys::LAST_USER_SYNC.Exists());

    GAMESTATE::user_id = "signed-in";
    SceneObject::Create("lobby").Add<MultiChoseLevel>();
    Step(2);
    EXPECT_TRUE(PvPKeys::LAST_USER_SYNC.Exists());
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    PvPKeys::LAST_USER_SYNC.Set(Clock::Now().AddHours(-2));
    EXPECT_TRUE(MultiChoseLevel::IsSendTimePassed());
    EXPECT_FALSE(MultiChoseLevel::IsSendTimePassed());
    GAMESTATE::user_id.clear();
}

}  // namespace
