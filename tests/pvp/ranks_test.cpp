/*
 * Checks the numbers behind PvP standing: the points a match is worth, the list of recent
 * opponents, the stake carried in a room code, and the cost and pay of an arena run. Much of this
 * state is kept in stored keys and not in the objects, so the tests often make a second calculator
 * or arena controler to see what was really saved. Where a test sets a key by hand, it does so
 * before making the object that reads it.
 */
#include <gtest/gtest.h>

#include "core/profile/standing.h"
#include "pvp/arena/pvp_arena_controler.h"
#include "pvp/pvp_keys.h"
#include "pvp/ranks/pvp_player_profile.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "pvp/room/room_code_factory.h"
#include "shop/wallet/gold_inapp.h"
#include "support/game_test.h"

namespace {

using PvPRankTest = GameTest;

// The upper bound still belongs to the lower level: 50 points are level 1 and 51 are level 2.
// Points below zero read as level 0.
TEST_F(PvPRankTest, PointsMapToLevels) {
    const std::pair<int, int> table[] = {{-20, 0},    {0, 0},      {50, 1},      {51, 2},
                                         {70000, 14}, {70001, 15}, {1000000, 15}};
    for (const auto& [points, level] : table) {
        EXPECT_EQ(PVPPointCalculator::GetLevelPvP(points), level) << points;
    }
}

TEST_F(PvPRankTest, AMatchIsWorthTheLevelsTheLeagueAndTheMeetings) {
    PvPStanding::RANK_POINTS.Set(450);
    PVPPointCalculator calculator;
    EXPECT_EQ(calculator.GetPVP2WinPoint(false, CPRange::Range_3, "rival", 2500), 31);
    EXPECT_EQ(calculator.GetPVP2LosePoint(false, CPRange::Range_3, "rival", 2500), 20);
    EXPECT_EQ(calculator.GetPVP2WinPoint(true, CPRange::Range_3, "rival", 2500), 0);
    // An earlier meeting with the same rival lowers what the next match moves: the win falls from
    // 31 to 15 after one, and the loss from 20 to 3 after two.
    calculator.AddOpponents("rival");
    EXPECT_EQ(calculator.GetPVP2WinPoint(false, CPRange::Range_3, "rival", 2500), 15);
    calculator.AddOpponents("rival");
    EXPECT_EQ(calculator.GetPVP2LosePoint(false, CPRange::Range_3, "rival", 2500), 3);

    const int opponents[] = {101, 501, 7001};
    EXPECT_EQ(PVPPointCalculator::GetPVP4WinPoint(CPRange::Range_1, opponents), 21);
    EXPECT_EQ(PVPPointCalculator::GetPVP4LosePoint(CPRange::Range_1, opponents), 13);

    PvPStanding::RANK_POINTS.Set(0);
    // The name "new" was not added as an opponent, so no earlier meeting lowers these points.
    EXPECT_EQ(calculator.GetPVP2WinPoint(false, CPRange::Range_6, "new", 0), 40);
    EXPECT_EQ(calculator.GetPVP2LosePoint(false, CPRange::Range_6, "new", 0), 35);
}

TEST_F(PvPRankTest, OnlyTheFirstNineOpponentsAreKept) {
    PVPPointCalculator calculator;
    // The list fills with p0 to p8; p9 to p11 find it full and are dropped, and no older name
    // makes way for them.
    for (int index = 0; index < 12; ++index) {
        calculator.AddOpponents("p" + std::to_string(index));
    }
    calculator.AddOpponents("");
    PVPPointCalculator reloaded;
    ASSERT_EQ(reloaded.LastOpponents().opponents.size(), 9U);
    EXPECT_EQ(reloaded.LastOpponents().opponents.back(), "p8");

    // A list that does not read is no list.
    PvPKeys::LAST_OPPONENT.Set("{\"opponents\": 5");
    EXPECT_TRUE(PVPPointCalculator().LastOpponents().opponents.empty());
    // This one is well-formed JSON, but an array where an object is wanted.
    PvPKeys::LAST_OPPONENT.Set("[\"x\"]");
    EXPECT_TRUE(PVPPointCalculator().LastOpponents().opponents.empty());
}

TEST_F(PvPRankTest, ARoomCodeCarriesItsStake) {
    for (int round = 0; round < 50; ++round) {
        // A stake of 7 is told by the first of six digits, so its codes run from 700000 to 799999.
        // A stake of 2500 gets a code below 100000, which leaves that digit out.
        const int crystal = RoomCodeFactory::CoinToRoomCode(7);
        EXPECT_GE(crystal, 700000);
        EXPECT_LT(crystal, 800000);
        EXPECT_LT(RoomCodeFactory::CoinToRoomCode(2500), 100000);
    }
    // The hundred thousands choose the stake: 1 stands for 1000, 4 for 10000, 5 for 4, 7 for 7 and
    // 9 for 20000. Codes starting with 6 or 8, and one of seven digits, carry none and give 0.
    const std::pair<int, int> stakes[] = {{123456, 1000},  {412345, 10000}, {512345, 4},
                                          {650000, 0},     {712345, 7},     {850000, 0},
                                          {912345, 20000}, {1234567, 0}};
    for (const auto& [code, coin] : stakes) {
        EXPECT_EQ(RoomCodeFactory::RoomCodeToCoin(code), coin) << code;
    }
    EXPECT_EQ(PvPPlayerProfile::SubStringName("Abcdefghijkl"), "Abcdefghij");
    // The cut counts letters and not bytes; ten bytes would end in the middle of the é.
    EXPECT_EQ(PvPPlayerProfile::SubStringName("Ünïcødé-Pilot"), "Ünïcødé-Pi");
}

TEST_F(PvPRankTest, AnArenaRunCostsTwoCrystalsAndPaysByWins) {
    GoldInapp& wallet = GoldInapp::Instance();
    // One crystal is short of the price, so the join is refused. The second crystal then makes
    // exactly two, which also shows that the refusal took nothing.
    wallet.UpdateCrystal(1, CollectCrystal::PvP);
    PVPArenaControler arena;
    EXPECT_EQ(arena.GetCurrentState(), ArenaState::Joinable);
    EXPECT_EQ(arena.GetRemainHeart(), 3);
    EXPECT_FALSE(arena.JoinArena());
    EXPECT_EQ(arena.GetCurrentState(), ArenaState::Joinable);
    wallet.UpdateCrystal(1, CollectCrystal::PvP);
    EXPECT_TRUE(arena.JoinArena());
    EXPECT_EQ(GoldInapp::crystal, 0);
    EXPECT_EQ(PVPArenaControler().GetCurrentState(), ArenaState::InProgess);

    EXPECT_EQ(arena.GetReward(0, 3).quality, 1000);
    EXPECT_EQ(arena.GetReward(6, 3).bonusType, BonusType::Crystal);
    // At twelve wins the crystals depend on the hearts left.
    const std::pair<int, int> top[] = {{3, 20}, {2, 12}, {1, 10}};
    for (const auto& [hearts, crystals] : top) {
        EXPECT_EQ(arena.GetReward(12, hearts).quality, crystals);
    }
    // The second call in a row adds nothing, and the saved total is 1.
    arena.WinArena();
    arena.WinArena();
    EXPECT_EQ(PVPArenaControler().GetTotalWin(), 1);

    PvPKeys::ARENA_JOINED.Set(true);
    // A stored count past the last win is read as 12, and the run counts as finished.
    StoredInt("arenaWinCount").Set(13);
    PVPArenaControler finished;
    EXPECT_EQ(finished.GetTotalWin(), 12);
    EXPECT_EQ(finished.GetCurrentState(), ArenaState::WinFinish);
    finished.ResetArena();
    EXPECT_EQ(PVPArenaControler().GetCurrentState(), ArenaState::Joinable);
}

}  // namespace
