// The match flow over a scripted room: when stakes move, what a lost line, a late loader or a
// hostile peer can and cannot do.
#include <gtest/gtest.h>

#include <limits>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/match_fixture.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/room/room_manager.h"
#include "pvp/scripted_room.h"
#include "shop/wallet/gold_inapp.h"
#include "support/game_test.h"

namespace {

using namespace MatchFixture;

TEST_F(PvPFlowTest, ALoneLoaderGetsItsStakeBackOnceAndALateLoaderStartsNothing) {
    EnterRoom(true);
    FillAndLoad();
    EXPECT_EQ(Gold(), PURSE - STAKE);
    EXPECT_EQ(Service().raised.size(), 1U);

    Wait(PvPConst::OPPONENT_WAIT_LOADING_TIME_OUT + 0.5);
    EXPECT_EQ(Gold(), PURSE);
    EXPECT_EQ(game->events.back(), Event::WaitOptLoadingTimeOut);
    // Whoever loads now finds the room playing.
    EXPECT_TRUE(Service().room.IsFlagSet(PvPConst::KEY_ROOM_PLAYING));

    Service().Say(2, Update(Code::LoadGamePlayCompleted, "rival", 0, true));
    Flow().FireGameEvent(Code::LoadGamePlayCompleted);
    Service().Drop();
    Step();
    EXPECT_EQ(std::ranges::count(game->events, Event::StartGame), 0);
    EXPECT_EQ(Gold(), PURSE);
}

TEST_F(PvPFlowTest, ALostLineEndsTheMatchWithOneRefund) {
    StartAgainstRival();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Gold(), PURSE - STAKE);

    Service().Drop();
    EXPECT_EQ(game->events.back(), Event::Disconnected);
    EXPECT_TRUE(Flow().isMatchEnded);
    EXPECT_EQ(Gold(), PURSE);
    Wait(PvPConst::COUNT_DOWN_ON_DEATH + 2);
    EXPECT_EQ(std::ranges::count(game->events, Event::WinGame), 0);
    EXPECT_EQ(Gold(), PURSE);
}

// A fair master throws out only those who never loaded; one who throws out the other player of a
// match under way has taken its leave by it. Thrown out while loading is a lost line as before.
TEST_F(PvPFlowTest, ThrownOutOfAMatchUnderWayIsWonAsIfTheOtherHadLeft) {
    StartAgainstRival();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Gold(), PURSE - STAKE);
    Service().Drop("Kicked");
    EXPECT_EQ(std::ranges::count(game->events, Event::WinGame), 1);
    // No word of a lost connection over the win.
    EXPECT_EQ(game->events.back(), Event::WinGame);
    EXPECT_TRUE(Flow().isMatchEnded);
    // The battle pays the pot on the win; no refund comes on top.
    EXPECT_EQ(Gold(), PURSE - STAKE);
}

TEST_F(PvPFlowTest, ThrownOutWhileLoadingIsALostLine) {
    EnterRoom(true);
    FillAndLoad();
    ASSERT_EQ(Gold(), PURSE - STAKE);
    Service().Drop("Kicked");
    EXPECT_EQ(std::ranges::count(game->events, Event::WinGame), 0);
    EXPECT_EQ(game->events.back(), Event::Disconnected);
    EXPECT_EQ(Gold(), PURSE);
}

TEST_F(PvPFlowTest, AConnectionLostDuringTheDelayTakesNoStake) {
    EnterRoom(true);
    Service().Enter(2, "rival");
    Wait(1);
    Service().Drop();
    Wait(PvPConst::DELAY_BEFORE_START_LOADING_GAME + 1);
    EXPECT_EQ(Gold(), PURSE);
    EXPECT_EQ(room->events.back(), Event::Disconnected);
    EXPECT_EQ(std::ranges::count(room->events, Event::StartLoadingGameScene), 0);
}

TEST_F(PvPFlowTest, ComingBackFromTheBackgroundDuringTheDelayIsALostLine) {
    EnterRoom(true);
    Service().Enter(2, "rival");
    Wait(1);
    Engine::SetInBackground(true);
    Step();
    Engine::SetInBackground(false);
    Step();
    EXPECT_EQ(room->events.back(), Event::Disconnected);
    Wait(PvPConst::DELAY_BEFORE_START_LOADING_GAME + 1);
    EXPECT_EQ(std::ranges::count(room->events, Event::StartLoadingGameScene), 0);
    EXPECT_EQ(Gold(), PURSE);
}

TEST_F(PvPFlowTest, ALineLostLongAfterAStayInTheBackgroundStillReturnsTheStake) {
    // Lost at once on coming back, the match ended while the game was away and the stake is gone;
    // lost once the line has held, it is an ordinary lost line.
    for (const bool held : {false, true}) {
        StartAgainstRival();
        ASSERT_FALSE(HasFatalFailure());
        const int purse = Gold();
        Engine::SetInBackground(true);
        Step();
        Engine::SetInBackground(false);
        Step();
        if (held) {
            Wait(PvPConst::COUNT_DOWN_ON_DEATH);
        }
        Service().Lose();
        Step();
        EXPECT_EQ(std::ranges::count(game->events, Event::MatchEndedWhileInBackground),
                  held ? 0 : 1);
        EXPECT_EQ(game->events.back(), Event::Disconnected);
        EXPECT_EQ(Gold(), held ? purse + STAKE : purse) << held;
        game->Object().SetActive(false);
        room->Object().SetActive(true);
        room->events.clear();
    }
}

TEST_F(PvPFlowTest, TheLevelIsTakenOnlyFromTheMasterOnceAndWhole) {
    EnterRoom(false);
    Service().Enter(2, "master", true);
    Service().Enter(3, "stranger");
    PvPLevelGenerator& generator = PvPLevelGenerator::Instance();
    generator.CreateLevelData(CPRange::Range_2);
    const std::string level = generator.ToJsonString();
    generator.CreateLevelData(CPRange::Range_5);
    const std::vector<PvPLevelData> other = generator.Levels();
    generator.ParseLevelData("");
    const auto code = static_cast<std::uint8_t>(Code::LevelData);

    Service().Send(3, code, PropValue(level));
    Service().Send(2, code, PropValue(level.substr(0, level.size() / 2)));
    Service().Send(2, code, PropValue(std::int32_t{48}));
    EXPECT_EQ(std::ranges::count(room->events, Event::AllPlayerJoinedRoomDone), 0);

    Service().Send(2, code, PropValue(level));
    Service().Send(2, code, PropValue(PvPLevelGenerator::Instance().ToJsonString()));
    EXPECT_EQ(std::ranges::count(room->events, Event::AllPlayerJoinedRoomDone), 1);
    EXPECT_NE(generator.Levels(), other);
    EXPECT_TRUE(PvPLevelGenerator::IsValidLevelData(level));
}

TEST_F(PvPFlowTest, ATakenCodeIsAFailedJoinAndALeaveCompletesOnce) {
    PvPGameConfig config;
    config.maxPlayer = 2;
    config.password = "123456";
    Flow().CreateRoomWithCode(config);
    Flow().FireGameEvent(Code::LoadRoomCompleted);
    Step(2);
    ASSERT_EQ(Service().lastRequest, "create");
    Service().FailCreate();
    EXPECT_EQ(room->events.back(), Event::JoinRoomFailed);
    EXPECT_TRUE(Flow().Config().password.empty());
    EXPECT_FALSE(PvPSkeinEventHandler::Instance().isJoiningRoom);

    Service().Join(true);
    int completions = 0;
    Flow().LeaveRoom([&] { ++completions; });
    Step(2);
    EXPECT_EQ(completions, 1);
    Service().Join(true);
    Service().LeaveRoom(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(PvPFlowTest, AnotherOpponentAfterACodeRoomIsLookedForInTheLeagueAndStake) {
    PvPGameConfig config;
    config.maxPlayer = 2;
    config.bet = STAKE;
    config.password = "123456";
    Flow().CreateRoomWithCode(config);
    Flow().FireGameEvent(Code::LoadRoomCompleted);
    Step(2);
    Service().Join(true);
    Flow().QuickPlayOther();
    Step(2);
    EXPECT_EQ(room->events.back(), Event::LoadingWaitingRoom);
    EXPECT_TRUE(Flow().Config().password.empty());
    EXPECT_EQ(Flow().Config().roomFilters,
              std::vector<int>{RoomManager::LeagueRoomFilter(STAKE, BetType::Gold)});
    EXPECT_NE(RoomManager::LeagueRoomFilter(STAKE, BetType::Gold),
              RoomManager::LeagueRoomFilter(STAKE, BetType::Crystal));
    Flow().FireGameEvent(Code::LoadRoomCompleted);
    Step(2);
    EXPECT_EQ(Service().lastRequest, "random");
}

TEST_F(PvPFlowTest, ALostLineCancelsAJoinThatWaitsForIt) {
    Service().connects = false;
    PvPGameConfig config;
    config.maxPlayer = 2;
    config.roomFilters = {5};
    Flow().QuickPlay(config);
    Flow().FireGameEvent(Code::LoadRoomCompleted);
    Step(3);
    EXPECT_TRUE(PvPSkeinEventHandler::Instance().isJoiningRoom);
    Service().listener->OnDisconnected();
    EXPECT_FALSE(PvPSkeinEventHandler::Instance().isJoiningRoom);
    Service().connects = true;
    Service().Connect("", "");
    Step(3);
    EXPECT_TRUE(Service().lastRequest.empty());
}

TEST_F(PvPFlowTest, ARequestThatIsNoReplayClearsTheReplayMark) {
    PvPKeys::REPLAY.Set(true);
    EnterRoom(true);
    EXPECT_FALSE(PvPKeys::REPLAY.Get());
}

// A seat's record is read over the one before it: one that does not read empties the seat, and
// the next that reads fills it again with nothing left of the first.
TEST_F(PvPFlowTest, ARecordThatDoesNotReadIsAnEmptySeat) {
    EnterRoom(true);
    Service().Enter(3, "rival");
    PropTable named = Update(Code::RoomDataChange, "rival", 2);
    PropTable record = RecordOf("rival", 2);
    record.Set(PvPConst::NAME_KEY, "a name longer than a short text holds");
    record.Set(PvPConst::VIP_KEY, 4);
    named.Set(PvPConst::KEY_PLAYER_DATA, record);
    Service().Say(3, named);
    const PvPPlayerSlots slots = Flow().CachedPlayerDatas();
    ASSERT_EQ(slots.size(), 2U);
    ASSERT_TRUE(slots[1]);
    EXPECT_EQ(slots[1]->name, "a name longer than a short text holds");

    PropTable broken = Update(Code::RoomDataChange, "rival", 0);
    record = RecordOf("rival", 0);
    record.Set("aa", "seven");
    broken.Set(PvPConst::KEY_PLAYER_DATA, record);
    Service().Say(3, broken);
    EXPECT_TRUE(slots[0]);
    EXPECT_FALSE(slots[1]);

    record = RecordOf("rival", 5);
    record.Erase(PvPConst::VIP_KEY);
    PropTable back = Update(Code::RoomDataChange, "rival", 5);
    back.Set(PvPConst::KEY_PLAYER_DATA, record);
    Service().Say(3, back);
    ASSERT_TRUE(slots[1]);
    EXPECT_EQ(slots[1]->wave, 5);
    EXPECT_EQ(slots[1]->name, "Rival");
    EXPECT_EQ(slots[1]->vip, 0);
}

TEST_F(PvPFlowTest, TheLastOneStandingWinsWhateverTimeTheFallenClaimed) {
    StartAgainstRival();
    ASSERT_FALSE(HasFatalFailure());
    PvPPlayerData mine = *Flow().LocalPlayer();
    mine.wave = 3;
    Flow().FireGameEvent(Code::GameDataChange, mine);

    // The rival goes out on the same wave, claiming the longest time there is.
    PvPPlayerData fallen = *PvPPlayerData::Parse(RecordOf("rival", 3));
    fallen.waveTime = std::numeric_limits<int>::max();
    fallen.isDefeat = true;
    PropTable lead = Update(Code::GameDataChange, "rival", 3, true);
    lead.Set(PvPConst::KEY_PLAYER_DATA, PvPPlayerData::CreateData(fallen));
    Service().Say(2, lead);
    PropTable out = lead;
    out.Set(PvPConst::KEY_EVENT_CODE, PropValue::Byte(static_cast<std::uint8_t>(Code::Death)));
    out.Set(PvPConst::KEY_PLAYER_DEATH, 1);
    out.Set(PvPConst::KEY_DEATH_PLAYER_DATA, PvPPlayerData::CreateData(fallen));
    Service().Say(2, out);

    EXPECT_EQ(game->events.back(), Event::WinGame);
    ASSERT_TRUE(Flow().LocalPlayer());
    EXPECT_EQ(Flow().LocalPlayer()->waveTime, std::numeric_limits<int>::max());
    EXPECT_EQ(Gold(), PURSE - STAKE);
}

// The battle's records are written over those sent before them, but never over one that a
// reader still holds, and each is read as it went out.
TEST_F(PvPFlowTest, EachRecordSentIsReadAsItWentAndAHeldOneNeverChanges) {
    StartAgainstRival();
    ASSERT_FALSE(HasFatalFailure());
    PvPPlayerData mine = *Flow().LocalPlayer();
    std::shared_ptr<const PropTable> held;
    PropTable heldSaw;
    for (int wave = 1; wave <= 6; ++wave) {
        SCOPED_TRACE(wave);
        mine.wave = wave;
        mine.name = wave % 2 ? "a name longer than a short text holds" : "short";
        Flow().FireGameEvent(Code::GameDataChange, mine);
        ASSERT_TRUE(Flow().LocalPlayer());
        EXPECT_EQ(Flow().LocalPlayer()->wave, wave);
        EXPECT_EQ(Flow().LocalPlayer()->name, mine.name);
        ASSERT_TRUE(game->shown[0]);
        EXPECT_EQ(game->shown[0]->wave, wave);
        const std::shared_ptr<const PropTable> sent =
            Service().LocalPlayer()->properties.Find(PvPConst::KEY_PLAYER_DATA)->SharedTable();
        if (wave == 2) {
            held = sent;
            heldSaw = *sent;
        }
    }
    EXPECT_EQ(*held, heldSaw);
    EXPECT_EQ(PvPPlayerData::Parse(heldSaw)->wave, 2);
}

TEST_F(PvPFlowTest, TheRecordsOfOneStepRefreshTheRowsOnceAndInTheirOrder) {
    StartAgainstRival();
    ASSERT_FALSE(HasFatalFailure());
    const auto shownWave = [&] {
        return game->shown.size() > 1 && game->shown[1] ? game->shown[1]->wave : -1;
    };

    // A busy step: the rival's record three times over shows once, at its latest.
    game->refreshes = 0;
    for (int wave : {4, 5, 6}) {
        Service().Hear(2, Update(Code::GameDataChange, "rival", wave, true));
    }
    Service().EndReports();
    EXPECT_EQ(game->refreshes, 1);
    EXPECT_EQ(shownWave(), 6);

    // Another report in the same step is heard after the records before it.
    Service().Hear(2, Update(Code::GameDataChange, "rival", 7, true));
    Service().Hear(2, Update(Code::StopCountDown, "rival", 7, true));
    EXPECT_EQ(game->refreshes, 2);
    EXPECT_EQ(shownWave(), 7);

    // The local record shows at once, after the others' held before it.
    Service().Hear(2, Update(Code::GameDataChange, "rival", 8, true));
    PvPPlayerData mine = *Flow().LocalPlayer();
    mine.wave = 2;
    Flow().FireGameEvent(Code::GameDataChange, mine);
    EXPECT_EQ(game->refreshes, 4);
    EXPECT_EQ(shownWave(), 8);
    ASSERT_TRUE(game->shown[0]);
    EXPECT_EQ(game->shown[0]->wave, 2);
    Service().EndReports();
    EXPECT_EQ(game->refreshes, 4);
}

}  // namespace
