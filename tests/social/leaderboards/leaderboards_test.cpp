// The leaderboard views over the hand-over lists: which rows they fill and in what order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "engine/platform/json.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "social/cloud/cloud_records.h"
#include "social/leaderboards/demo.h"
#include "social/leaderboards/manager_leader_board.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The name carries the index, so a test can read from a row which player it got. The field a rises
// with the index, which makes the last player the highest.
std::vector<User> Players(int count) {
    std::vector<User> users(count);
    for (int i = 0; i < count; ++i) {
        users[i].n = "p" + std::to_string(i);
        users[i].a = i;
    }
    return users;
}

class Leaderboards : public GameTest {
protected:
    std::vector<Ref<NewLeaerBoard>> Rows(const std::string& tab) {
        std::vector<Ref<NewLeaerBoard>> rows;
        for (int place = 1; place <= ManagerLeaderBoard::ROWS; ++place) {
            // Rows are numbered from 1 in the scene. Inactive ones must be found too, because rows
            // without a player are switched off.
            SceneObject* row = Scenes::Find(fmt::format("{}/list/content/row{}", tab, place),
                                            Search::IncludeInactive);
            rows.emplace_back(row->Require<NewLeaerBoard>());
        }
        return rows;
    }

    // Asks for the row's own switch, so a hidden parent does not change the count.
    static int Shown(const std::vector<Ref<NewLeaerBoard>>& rows) {
        return static_cast<int>(std::ranges::count_if(
            rows, [](const Ref<NewLeaerBoard>& row) { return row->Object().IsActiveSelf(); }));
    }
};

TEST_F(Leaderboards, TabsFillARowPerPlayerUpToFifty) {
    // The lists must be filled before the view opens, since it takes its rows from them.
    GAMESTATE::USall = Players(60);
    GAMESTATE::UScontry = Players(3);
    GAMESTATE::Us.n = "Me";
    Start();
    Run("open LeaderBoard\nwait 1");
    const std::vector<Ref<NewLeaerBoard>> global = Rows("GLOBLA");
    EXPECT_EQ(Shown(global), 50);
    // The fiftieth row holds the fiftieth player, so the order is kept and p50 to p59 are left
    // out.
    EXPECT_EQ(global[49]->Record()->n, "p49");
    Run("tap Fre\nwait 1");
    EXPECT_EQ(Shown(Rows("FRE")), 3);
    // An empty result means that the expectation held.
    EXPECT_EQ(Run("expect text Me"), "");
}

TEST_F(Leaderboards, FriendsAreOrderedByLevelThenWave) {
    // The field c decides before b: 4 with 10 goes ahead of 3 with 900, and among equal c the
    // higher b wins. Each b is different, so these values alone identify the order.
    std::vector<User> friends(3);
    friends[0].c = 3;
    friends[0].b = 500;
    friends[1].c = 4;
    friends[1].b = 10;
    friends[2].c = 3;
    friends[2].b = 900;
    ManagerLeaderBoard::OrderFriends(friends);
    std::vector<int> waves;
    for (const User& user : friends) {
        waves.push_back(user.b);
    }
    EXPECT_THAT(waves, ElementsAre(10, 900, 500));
}

TEST_F(Leaderboards, TheOlderFriendTabShowsTheOrderFromItsSecondLoad) {
    Start();
    SceneObject& panel = SceneObject::Create("panel");
    auto& list = panel.Add<demo>();
    for (int row = 0; row < demo::ROWS; ++row) {
        SceneObject& object = panel.AddChild(fmt::format("row{}", row));
        auto& shown = object.Add<leaderboad>();
        // Each of the four references gets a Text of its own before the row joins the list,
        // because loading writes to them.
        for (Ref<Text>* text : {&shown.name, &shown.star, &shown.Endlesss, &shown.Level}) {
            *text = object.AddChild("text").Add<Text>();
        }
        list.listLD.emplace_back(shown);
    }
    GAMESTATE::USfr = Players(3);
    list.loadlistfre();
    // The first load fills the rows in the given order, and the sorted order appears with the
    // second. The shared list itself is rearranged, so other readers of USfr see the new order
    // too.
    EXPECT_EQ(list.listLD[0]->username, "p0");
    EXPECT_FALSE(list.listLD[3]->Object().IsActiveSelf());
    list.loadlistfre();
    EXPECT_EQ(list.listLD[0]->username, "p2");
    EXPECT_EQ(GAMESTATE::USfr[0].n, "p2");
    // At 5 there is nothing to scroll; at 6 the limit moves by 237, from -3179 to -2942.
    EXPECT_EQ(LeaderBoardManager::ClampY(5), -3179);
    EXPECT_FALSE(LeaderBoardManager::CanScroll(5));
    EXPECT_EQ(LeaderBoardManager::ClampY(6), -2942);
}

TEST_F(Leaderboards, CloudRecordsReadRubbishAsDefaults) {
    // Holds one kind of bad value per field: a text for a number, a number for a text, 1e30, and
    // 2147483648, which is one more than a 32-bit int can hold. 9007199254740993 is valid but has
    // no exact double, so it must be read as an integer.
    const Json records = Json::parse(R"([
        {"n": "Ann", "b": 12, "c": "ten", "listSpaceShip": 9007199254740993, "vip": 1e30},
        "not a record",
        {"n": 7, "e": 2147483648}
    ])");
    const std::vector<User> users = CloudRecords::ReadList(records, CloudRecords::ReadUser);
    // The plain text in the middle is dropped and not turned into an empty record. The test stops
    // here on a wrong size, because the lines below index the list.
    ASSERT_EQ(users.size(), 2U);
    EXPECT_EQ(users[0].n, "Ann");
    EXPECT_EQ(users[0].b, 12);
    EXPECT_EQ(users[0].c, 0);
    EXPECT_EQ(users[0].listSpaceShip, 9007199254740993);
    EXPECT_EQ(users[0].vip, 0);
    EXPECT_EQ(users[1].n, "");
    EXPECT_EQ(users[1].e, 0);
}

}  // namespace
