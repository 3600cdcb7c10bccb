/*
 * Checks what the game state works out from stored values when it starts, which avatar it returns
 * for a bad index, and how it orders players who are level.
 */
#include "core/state/game_state.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/store/store.h"
#include "social/players/user.h"
#include "support/game_test.h"

namespace {

using GameStateTest = GameTest;

// Starts the game state afresh. The store outlives the shutdown, so values set just before this
// call are the ones the new instance reads.
void Launch() {
    Engine::Shutdown();
    GAMESTATE::Instance();
    EngineTest::Step();
}

TEST_F(GameStateTest, VipAndCardsSetTheAllowancesAtStartUp) {
    Store::SetInt("Vip", 11);
    Store::SetInt("CardLuckyShip", 4);
    Launch();
    EXPECT_EQ(GAMESTATE::timeWaitForOneTurn, 15);
    EXPECT_TRUE(GAMESTATE::isMaxTurnInBossWorld);
    EXPECT_FLOAT_EQ(GAMESTATE::percentLuckyShip, 1.2f);

    // Each result below differs from that of the first launch, so a value left over from it would
    // fail.
    Store::SetInt("Vip", 10);
    Store::SetInt("TotalTurnPlayBossMode", 2);
    Store::SetInt("CardLuckyShip", 5);
    Launch();
    EXPECT_EQ(GAMESTATE::timeWaitForOneTurn, 30);
    EXPECT_FALSE(GAMESTATE::isMaxTurnInBossWorld);
    EXPECT_FLOAT_EQ(GAMESTATE::percentLuckyShip, 1);
}

TEST_F(GameStateTest, AClanAvatarOutOfRangeIsTheFirstOrNone) {
    GAMESTATE& state = GAMESTATE::Instance();
    state.avatarClan = {"first", "second"};
    state.avatarVipClan = {};
    EXPECT_EQ(state.GetAvatarClan(1, 0), "second");
    EXPECT_EQ(state.GetAvatarClan(-1, 0), "first");
    EXPECT_EQ(state.GetAvatarClan(2, 0), "first");
    // The second argument picks the list: 1 reads the VIP one, which is empty here and so has no
    // first entry to fall back on.
    EXPECT_EQ(state.GetAvatarClan(0, 1), "");
}

TEST_F(GameStateTest, TiedPlayersAreReorderedInTheirOwnPlaces) {
    std::vector<User> board{{.n = "a", .a = 5, .timeSpan = 1},
                            {.n = "b", .a = 3, .timeSpan = 9},
                            {.n = "c", .a = 5, .timeSpan = 2}};
    GAMESTATE::HandhleTopUser(board);
    // The two players with 5 trade places 0 and 2, the longer timeSpan going first, while b keeps
    // its place between them although its 3 is lower.
    EXPECT_EQ(board[0].n + board[1].n + board[2].n, "cba");
}

}  // namespace
