// The tournament screens: what the running and reward screens show for the league viewed, and
// what a claim pays.
#include <gtest/gtest.h>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "social/tournaments/tournament_handler.h"
#include "social/tournaments/tournament_manager.h"
#include "support/game_test.h"

namespace {

using namespace VynTournament;

class TournamentScreens : public GameTest {
protected:
    // The id has to match the first player in Source, or the screens would have no own result to
    // show or pay.
    TournamentScreens() { Store::SetString("id", "ME00000000"); }

    // Play runs from 11:00 to 11:30 and rewards until 12:30, so the opening time alone decides
    // which screen appears. The arguments fill the number and the kind of chests for each rank;
    // the player leads with wave 9 and takes the first entries.
    static Json Source(Json chests, Json kinds) {
        Json players = Json::object();
        players["a"] = {{"id", "ME00000000"}, {"nickname", "Me"}, {"wave", 9}, {"maTime", "03:00"}};
        players["b"] = {{"id", "OTHER00000"}, {"nickname", "Other"}, {"wave", 5}};
        return {{"TournamentInfo",
                 {{"date", "2030/1/31"},
                  {"startTime", "11:00:00"},
                  {"numTour", 1},
                  {"playDur", 30},
                  {"rewardDur", 60},
                  {"waitDur", 10},
                  {"req", 1000},
                  {"bonusType", "Gold"},
                  {"rePercent", {50, 20}},
                  {"reScore", {40, 10}},
                  {"reQuality", chests},
                  {"reChessType", kinds}}},
                {"TournamentDetail",
                 {{"players", 12345}, {"rewards", 1000000}, {"PlayerInfo", players}}}};
    }

    // Finds the view in the scene that is open now. After a scene is opened again, the view has to
    // be looked up anew.
    template <class View>
    View& Screen() {
        View* view = Scenes::FindFirst<View>();
        EXPECT_TRUE(view);
        return *view;
    }

    // The order matters: the clock and the leagues are set before the game starts, and the data is
    // fed before the tournament scene opens, so the scene finds a running slot at once.
    void OpenAt(int hour, int minute, const Json& source, CPRange viewed) {
        Clock::Simulate(DateTime(2030, 1, 31, hour, minute, 0, DateTimeKind::Utc));
        ItemManager::tournamentLeague = 1;
        ItemManager::activeTourCP = viewed;
        Start();
        TournamentHandler::Instance().Feed(source);
        Run("open Tournament\nwait 1");
    }
};

TEST_F(TournamentScreens, TheOwnLeagueShowsThePlayButtonAndTheRunOthersHideThem) {
    // Ten minutes into play. The price is shown as plain digits, while the player count and the
    // prize are grouped by thousands.
    OpenAt(11, 10, Source({0, 0}, {0, 0}), CPRange::Range_1);
    OnGoingTournament& running = Screen<OnGoingTournament>();
    EXPECT_EQ(running.playButtonText->GetText(), "1000");
    EXPECT_EQ(running.players->GetText(), "12,345");
    EXPECT_EQ(running.rewards->GetText(), "1,000,000");
    EXPECT_TRUE(running.playButton->Object().IsActiveSelf());
    EXPECT_EQ(running.myWave->GetText(), "9");

    // The player belongs to the first league, so choosing the Owl League shows another league's
    // tournament, where they can neither play nor see a result of their own.
    Run("open TournamentLeague\nwait 1\ntap btnOwlLeague\nuntil scene Tournament\nwait 1");
    OnGoingTournament& other = Screen<OnGoingTournament>();
    EXPECT_FALSE(other.playButton->Object().IsActiveSelf());
    EXPECT_FALSE(other.myName->Object().IsActiveSelf());
    EXPECT_EQ(other.leagueName->GetText(), "Owl League");
}

TEST_F(TournamentScreens, AClaimPaysThePrizeAndItsChestsOnce) {
    // Ten minutes into the reward period, with three chests of kind 1 for the first rank. Its
    // share is 50 percent of 1000000, hence the 500,000 on the button.
    OpenAt(11, 40, Source({3, 0}, {1, 0}), CPRange::Range_1);
    OnRewardingTournament& reward = Screen<OnRewardingTournament>();
    EXPECT_TRUE(reward.groupChest->IsActiveSelf());
    EXPECT_EQ(reward.contentChest->GetText(), "3 X");
    EXPECT_EQ(reward.claimRewardText->GetText(), "500,000");
    // The balances are read before the tap, so the checks measure what the claim adds, whatever
    // the player started with.
    const int gold = Store::GetInt("Gold", 0);
    const int epic = Stock::EPIC_CHESTS.Get();
    Run("tap claimButton\nwait 1");
    EXPECT_EQ(Store::GetInt("Gold", 0), gold + 500000);
    EXPECT_EQ(Stock::EPIC_CHESTS.Get(), epic + 3);
    // The first rank's score goes into the running total along with the prize and the chests.
    EXPECT_EQ(Store::GetInt("ttscore", 0), 40);
    EXPECT_FALSE(reward.claimButton->Object().IsActiveSelf());

    // Opened again in the same reward period, it offers nothing more.
    Run("open Tournament\nwait 1");
    EXPECT_FALSE(Screen<OnRewardingTournament>().claimButton->Object().IsActiveSelf());
}

TEST_F(TournamentScreens, AClaimWithoutChestsShowsOnlyThePrize) {
    OpenAt(11, 40, Source({0, 0}, {0, 0}), CPRange::Range_1);
    OnRewardingTournament& reward = Screen<OnRewardingTournament>();
    // A chest count of 0 for the player's rank switches the screen to its other group; the two are
    // never shown together here.
    EXPECT_TRUE(reward.groupNoChest->IsActiveSelf());
    EXPECT_FALSE(reward.groupChest->IsActiveSelf());
}

}  // namespace
