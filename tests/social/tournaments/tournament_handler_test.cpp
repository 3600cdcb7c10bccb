// The tournament cycle: which slot runs, what a new tournament clears, the countdowns, the local
// best result and the rewards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/inventory/item_manager.h"
#include "core/time/asyn_date_time.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/platform/json.h"
#include "engine/store/store.h"
#include "social/tournaments/tournament_handler.h"
#include "support/game_test.h"

namespace {

// Writes a date in the form of the HTTP Date header, such as "Thu, 05 Jul 2018 11:00:00 GMT". The
// names are fixed English ones as the header demands, and the month counts from 1 while its table
// counts from 0.
std::string HttpDate(DateTime date) {
    constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {} {} {} GMT", DAYS[static_cast<int>(date.DayOfWeek())],
                       date.Format("dd"), MONTHS[date.Month() - 1], date.Format("yyyy HH:mm:ss"));
}

// Records what the handler announces, in the order of arrival, so that a test can feed it data,
// move the clock and then compare the lists.
class TournamentCycle : public GameTest {
protected:
    // Keeps only whether information came with the state, not the pointer itself.
    struct Report {
        EventState state;
        bool hasInfo;
    };

    std::vector<Report> reports;
    std::vector<EventFireState> events;
    std::vector<std::string> ticks;
    SceneObject* listener = nullptr;

    TournamentCycle() {
        Config::Set("time.url", "http://127.0.0.1/");
        // The clock and the network's answer are in place before Listen first touches the handler.
        // The player's league and the league viewed agree here, which a claim depends on, and the
        // id is that of the second player in Source.
        At(11, 0, 0);
        ItemManager::tournamentLeague = 1;
        ItemManager::activeTourCP = CPRange::Range_1;
        Store::SetString("id", "ME00000000");
        Listen();
    }

    void Listen() {
        listener = &SceneObject::Create("listener");
        // The listener has to outlive scene changes, because the three subscriptions are bound to
        // it.
        listener->KeepAcrossScenes();
        TournamentHandler& handler = Handler();
        handler.OnTournamentStateChange.Add(*listener,
                                            [this](EventState state, const UITourInfo* info) {
                                                reports.push_back({state, info != nullptr});
                                            });
        handler.OnTournamentEvent.Add(*listener,
                                      [this](EventFireState event) { events.push_back(event); });
        handler.onStartTimeTickEvent.Add(
            *listener, [this](const std::string& text) { ticks.push_back(text); });
    }

    static TournamentHandler& Handler() { return TournamentHandler::Instance(); }

    /// The device's clock on the day of the configuration, and the network's in step with it.
    static void At(int hour, int minute, int second) {
        const DateTime date{2018, 7, 5, hour, minute, second, DateTimeKind::Utc};
        Clock::Simulate(date);
        // The header is built when a request arrives, not when the responder is set, so it follows
        // the simulated clock as a test waits.
        Http::SetResponder([](const HttpCall&) {
            const std::string header = HttpDate(Clock::UtcNow());
            return HttpReply{.status = 200, .headers = {{"Date", header}}};
        });
    }

    // Builds the service's answer. The first slot plays from 10:00 to 11:00, rewards until 11:15
    // and is followed by the next at 13:00. The player ranks second with wave 20, so the second
    // entry of each reward table is theirs.
    static Json Source(int slots = 2, std::string bonus = "Gold") {
        Json players = Json::object();
        const std::vector<std::pair<std::string, int>> ranked = {
            {"AAAAAAAAAA", 30}, {"ME00000000", 20}, {"CCCCCCCCCC", 10}};
        for (const auto& [id, wave] : ranked) {
            players[id] = {
                {"id", id}, {"nickname", id.substr(0, 4)}, {"wave", wave}, {"maTime", "02:00"}};
        }
        return {
            {"TournamentInfo",
             {{"date", "2018/07/05"},
              {"startTime", "10:00:00"},
              {"numTour", slots},
              {"playDur", 60},
              {"rewardDur", 15},
              {"waitDur", 105},
              {"req", 1000},
              {"bonusType", bonus},
              {"rePercent", {50, 33.3, 10}},
              {"reScore", {30, 20, 10}},
              {"reQuality", {3, 2, 0}},
              {"reChessType", {1, 7, 0}}}},
            {"TournamentDetail", {{"players", 3}, {"rewards", 10000}, {"PlayerInfo", players}}}};
    }
};

// Both ends of a period belong to it: 11:00:00 is still play and 11:15:00 is still reward, and the
// state changes one second later.
TEST_F(TournamentCycle, ASlotRunsUpToItsRewardTimeAndRewardsUpToItsEnd) {
    Handler().Feed(Source(1));
    const TournamentConfig config = TournamentConfig::Parse(Source()["TournamentInfo"]);
    const TournamentTimeInfo slot = Handler().Slots()->front();
    const auto at = [&](int h, int m, int s) {
        return Handler().GetEventState(DateTime(2018, 7, 5, h, m, s), config, slot);
    };
    EXPECT_EQ(at(9, 59, 59), EventState::Coming);
    EXPECT_EQ(at(10, 0, 0), EventState::OnGoing);
    EXPECT_EQ(at(11, 0, 0), EventState::OnGoing);
    EXPECT_EQ(at(11, 0, 1), EventState::OnRewarding);
    EXPECT_EQ(at(11, 15, 0), EventState::OnRewarding);
    EXPECT_EQ(at(11, 15, 1), EventState::Ended);
}

TEST_F(TournamentCycle, WithoutDataOrWithAnUnreadableOneTheTournamentHasEnded) {
    Handler().Init("ME00000000", "", "Me", 1, false);
    Json broken = Source();
    broken["TournamentInfo"]["date"] = "tomorrow";
    Handler().Feed(broken);
    EXPECT_EQ(Handler().RequireGoldOrCrystal(), 0);
    Json noSlot = Source(0);
    Handler().Feed(noSlot);
    // One report for each of the three calls: no data yet, a date that cannot be read, and a
    // readable configuration without slots. A listener hears of all three in the same way, as an
    // end without information.
    ASSERT_EQ(reports.size(), 3U);
    for (const Report& report : reports) {
        EXPECT_EQ(report.state, EventState::Ended);
        EXPECT_FALSE(report.hasInfo);
    }
}

TEST_F(TournamentCycle, TheRewardPeriodIsChosenBeforeAComingSlotAndCountsToItsEnd) {
    // At 11:10 the first slot is in its reward period while the one at 13:00 is still ahead, so
    // both could be chosen.
    At(11, 10, 0);
    Handler().Feed(Source(2));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].state, EventState::OnRewarding);
    EXPECT_TRUE(reports[0].hasInfo);
    EXPECT_EQ(Handler().CurrentSlot()->start, "10:00:00");
    EXPECT_EQ(Handler().RequireGoldOrCrystal(), 1000);
    EXPECT_EQ(Handler().RewardBonusType(), BonusType::Gold);

    // Between the slots the next one is coming, and its clock runs it when it starts.
    At(12, 59, 58);
    // The handler's time comes from the network, so after the simulated clock jumps it has to be
    // fetched again before the data is fed.
    AsynDateTime::Instance().AsynInternetTime();
    Handler().Feed(Source(2));
    EXPECT_EQ(reports.back().state, EventState::Coming);
    // The slot starts in two seconds; four leave room for the countdown to run out and for the new
    // state to be reported.
    Wait(4);
    EXPECT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front(), "00:00:01");
    // The reward period's clock ran out under the time's jump, and then the next slot started.
    EXPECT_THAT(events, testing::ElementsAre(EventFireState::EndTournament,
                                             EventFireState::StartTournament));
    EXPECT_EQ(reports.back().state, EventState::OnGoing);
    // A tournament is identified by the start time of its slot.
    EXPECT_EQ(Store::GetString("currentTourId", ""), "13:00:00");
}

TEST_F(TournamentCycle, ARunningSlotRaisesTheRewardEventWhenItsPlayEnds) {
    // Two seconds before the play ends. The wait passes that moment but stays far inside the
    // fifteen reward minutes, so exactly one event is due.
    At(10, 59, 58);
    AsynDateTime::Instance().AsynInternetTime();
    Handler().Feed(Source(1));
    EXPECT_EQ(reports.back().state, EventState::OnGoing);
    Wait(4);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0], EventFireState::StartReward);
    EXPECT_EQ(reports.back().state, EventState::OnRewarding);
}

TEST_F(TournamentCycle, ANewTournamentClearsTheLastOnesResults) {
    // A missing key reads as -1, which keeps a value that was cleared to 0 apart from one that was
    // never stored.
    const auto keys = [] {
        return std::vector<int>{Store::GetInt("wave", -1), Store::GetInt("playerOnTop", -1),
                                Store::GetInt("HighWaveCurrentTournament", -1),
                                Store::GetInt("claim1", -1)};
    };
    const auto dirty = [] {
        for (const char* key : {"wave", "playerOnTop", "HighWaveCurrentTournament", "claim1"}) {
            Store::SetInt(key, 1);
        }
    };
    // The stored id matches the running slot, so this is the same tournament going on and nothing
    // may be cleared. Only the different id stored further down makes it a new one.
    Store::SetString("currentTourId", "10:00:00");
    dirty();
    At(10, 30, 0);
    Handler().Feed(Source(1));
    EXPECT_EQ(keys(), (std::vector<int>{1, 1, 1, 1}));
    Store::SetString("currentTourId", "04:00:00");
    Handler().Feed(Source(1));
    // The new ranking places the player second, which pays.
    EXPECT_EQ(keys(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(Store::GetString("matchTime", ""), "00:00");
    EXPECT_EQ(Store::GetString("currentTourId", ""), "10:00:00");
}

TEST_F(TournamentCycle, TheBestWaveKeepsTheLongerTimeOfAnEqualWave) {
    Handler().Init("ME00000000", "", "Me", 1, false);
    struct Case {
        int storedWave;
        const char* storedTime;
        int wave;
        const char* time;
        int keptWave;
        const char* keptTime;
    };
    for (const Case& run :
         {Case{12, "02:50", 12, "03:10", 12, "03:10"}, Case{12, "04:00", 12, "03:10", 12, "04:00"},
          Case{12, "02:50", 13, "01:00", 13, "01:00"}, Case{12, "02:50", 11, "09:00", 12, "02:50"},
          Case{12, "02:50", 12, "0310", 12, "02:50"}}) {
        Store::SetInt("wave", run.storedWave);
        Store::SetString("matchTime", run.storedTime);
        // Each run restarts the handler after the store is filled, so that Init starts from the
        // stored result and not from the run before. The handler lets go before the engine shuts
        // down.
        Handler().Detach();
        Engine::Shutdown();
        Handler().Init("ME00000001", "", "Me", 1, false);
        Handler().SaveLocalBestWave(run.wave, run.time);
        EXPECT_EQ(Store::GetInt("wave", 0), run.keptWave) << run.time;
        EXPECT_EQ(Store::GetString("matchTime", ""), run.keptTime) << run.time;
        EXPECT_EQ(Handler().AsynUserInfo()->maTime, run.keptTime);
    }
}

TEST_F(TournamentCycle, RowsShareThePoolAndTheClaimedAmountIsCutNotRoundedUp) {
    At(11, 5, 0);
    Handler().Feed(Source(1));
    const std::vector<RewardInfo>& rows = Handler().RewardInfos();
    ASSERT_EQ(rows.size(), 3U);
    // The second rank's 33.3 percent of 10000 is 3330, shown as 3000; the claim further down pays
    // that same amount.
    EXPECT_EQ(rows[1].rewardGoldOrCrystal, 3000);
    EXPECT_EQ(rows[1].rewardScore, 20);
    // A chest kind past the last is the last.
    EXPECT_EQ(rows[1].chessType, RewardType::Crystal);
    EXPECT_EQ(Handler().MyTopPosition(), 2);
    EXPECT_EQ(Handler().MyClaimReward(), 3000);

    // The bonus type is compared with its case, so "gold" is not Gold and the pool counts as
    // crystals.
    Json crystals = Source(1, "gold");
    crystals["TournamentDetail"]["rewards"] = 25;
    crystals["TournamentInfo"]["rePercent"] = {10, 30, 10};
    Handler().Feed(crystals);
    EXPECT_EQ(Handler().RewardBonusType(), BonusType::Crystal);
    // The share is 30 percent of 25, which is 7.5. The row shows it rounded to 8, but the claim
    // pays 7, so the two figures may differ by one.
    EXPECT_EQ(Handler().RewardInfos()[1].rewardGoldOrCrystal, 8);
    EXPECT_EQ(Handler().MyClaimReward(), 7);

    // A table shorter than the others pays only the ranks that it reaches.
    Json short_tables = Source(1);
    short_tables["TournamentInfo"]["reQuality"] = {1};
    Handler().Feed(short_tables);
    EXPECT_EQ(Handler().RewardInfos().size(), 1U);
    // The player ranks second and the only row is for the first, so there is no paid position: -1
    // stands for none, and the chest kind falls back to the normal one.
    EXPECT_FALSE(Handler().IsPlayerGetOnTop());
    EXPECT_EQ(Handler().MyTopPosition(), -1);
    EXPECT_EQ(Handler().MyClaimRewardChessType(), RewardType::NormalChess);
}

TEST_F(TournamentCycle, AClaimIsRecordedOnceAndOnlyForTheOwnLeague) {
    At(11, 5, 0);
    Handler().Init("ME00000000", "", "Me", 1, false);
    Handler().Feed(Source(1));
    // Viewing another league hides the claim although the player's rank pays; returning to the own
    // league brings it back.
    ItemManager::activeTourCP = CPRange::Range_2;
    EXPECT_FALSE(Handler().IsShowClaimButton());
    ItemManager::activeTourCP = CPRange::Range_1;
    ASSERT_TRUE(Handler().IsShowClaimButton());
    Handler().Claim();
    // The score for the second rank is added to a stored total that starts at 0, and the claim
    // mark is set along with it.
    EXPECT_EQ(Store::GetInt("ttscore", 0), 20);
    EXPECT_EQ(Store::GetInt("claim1", 0), 1);
    EXPECT_EQ(Handler().SynTopUserInfo()->score, 20);
    EXPECT_FALSE(Handler().IsShowClaimButton());
    // The service answering again within the reward period does not offer it twice.
    Handler().Feed(Source(1));
    EXPECT_TRUE(Handler().IsPlayerGetOnTop());
    EXPECT_FALSE(Handler().IsShowClaimButton());
}

TEST_F(TournamentCycle, AClaimOnAStoredTotalAtTheTopOfTheRangeKeepsItThere) {
    // The rank pays 20 more, and adding that to the largest int would overflow. The total has to
    // stay at the limit instead of turning negative.
    Store::SetInt("ttscore", std::numeric_limits<int>::max());
    At(11, 5, 0);
    Handler().Init("ME00000000", "", "Me", 1, false);
    Handler().Feed(Source(1));
    ItemManager::activeTourCP = CPRange::Range_1;
    ASSERT_TRUE(Handler().IsShowClaimButton());
    Handler().Claim();
    EXPECT_EQ(Store::GetInt("ttscore", 0), std::numeric_limits<int>::max());
}

TEST_F(TournamentCycle, AResultIsKeptAndRanksThePlayerAmongTheOthers) {
    At(10, 30, 0);
    Handler().Feed(Source(1));
    bool accepted = false;
    Handler().SendUserMatchInfo(40, "05:10", [&accepted] { accepted = true; });
    // The callback has already run when the call returns, as no step is taken in between.
    EXPECT_TRUE(accepted);
    EXPECT_EQ(Store::GetInt("wave", 0), 40);
    // Wave 40 passes the leader's 30, so the player's own entry moves from second to first within
    // the list already loaded, without another answer from the service.
    EXPECT_EQ(Handler().Detail()->playerInfos.front().id, "ME00000000");
    EXPECT_EQ(Handler().Detail()->playerInfos.front().maTime, "05:10");
    EXPECT_EQ(Handler().MyTopPosition(), 1);

    std::vector<std::string> names;
    Handler().ReadTopAllTournamentUser(
        [&names](const std::vector<TopPlayerInfo>&, std::string) { names.push_back("called"); },
        false);
    // The callback has not run by the time the call returns.
    EXPECT_TRUE(names.empty());
}

}  // namespace
