// The tournament service's JSON: configurations, details, slots, and the orderings of the lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/json.h"
#include "social/tournaments/tour_config.h"

namespace {

using testing::ElementsAre;

// A valid configuration that the tests alter one field at a time. Play, reward and wait add up to
// 60 + 15 + 105 = 180 minutes, so the slots start three hours apart.
Json Configuration(int slots = 2) {
    return {{"date", "2018/7/5"}, {"startTime", "10:00:00"}, {"numTour", slots},
            {"playDur", 60},      {"rewardDur", 15},         {"waitDur", 105},
            {"req", 1000},        {"bonusType", "Gold"},     {"level", {1, 2, 255}}};
}

// Joins the three times of a slot into one text, so that a whole day can be compared as a list of
// strings.
std::vector<std::string> Texts(const std::vector<TournamentTimeInfo>& slots) {
    std::vector<std::string> texts;
    for (const TournamentTimeInfo& slot : slots) {
        texts.push_back(slot.start + " " + slot.reward + " " + slot.end);
    }
    return texts;
}

TEST(TourConfig, ADayGivesItsSlotsAndTheTextsWrapAtMidnight) {
    const TournamentConfig config = TournamentConfig::Parse(Configuration());
    EXPECT_THAT(config.level, ElementsAre(1, 2, 255));
    EXPECT_EQ(config.req, 1000);
    EXPECT_THAT(Texts(*TournamentTimeInfo::ParseList(config)),
                ElementsAre("10:00:00 11:00:00 11:15:00", "13:00:00 14:00:00 14:15:00"));

    Json standard = Configuration(TourConst::TOUR_CONFIG_NUMBER_TOUR_PER_DAY);
    // Single digits are accepted on reading and come back padded, as "01:00:00".
    standard["startTime"] = "1:0:0";
    const std::vector<std::string> day =
        Texts(*TournamentTimeInfo::ParseList(TournamentConfig::Parse(standard)));
    ASSERT_EQ(day.size(), 10U);
    EXPECT_EQ(day[0], "01:00:00 02:00:00 02:15:00");
    // Slot 7 starts 7 * 3 = 21 hours after 01:00. Slot 8 would start at 25:00, which wraps to
    // 01:00, so its texts equal those of slot 0 and cannot tell the two days apart.
    EXPECT_EQ(day[7], "22:00:00 23:00:00 23:15:00");
    EXPECT_EQ(day[8], day[0]);
    EXPECT_EQ(day[9], day[1]);
}

TEST(TourConfig, NoSlotOrAnUnreadableValueTakesNoConfiguration) {
    // Zero slots is a readable configuration and does not throw; it is the slot list that comes
    // back empty.
    EXPECT_FALSE(TournamentTimeInfo::ParseList(TournamentConfig::Parse(Configuration(0))));
    // Each entry spoils one field of an otherwise valid configuration, so a failure points at that
    // field. Some have the right form but an impossible value: month 13, a negative duration, or
    // the level 256, one above the 255 accepted elsewhere.
    const std::vector<std::pair<const char*, Json>> rubbish = {
        {"date", "2018-07-05"}, {"date", ""},         {"date", "2018/13/45"},
        {"startTime", "10:00"}, {"startTime", "ten"}, {"numTour", "two"},
        {"numTour", 2.5},       {"playDur", -5},      {"req", "much"},
        {"numTour", 100000},    {"level", {1, 256}},  {"rePercent", {10, "x"}},
    };
    for (const auto& [key, value] : rubbish) {
        Json config = Configuration();
        config[key] = value;
        EXPECT_THROW(TournamentConfig::Parse(config), TourParseError) << key << " " << value;
    }
    EXPECT_THROW(TournamentConfig::Parse(Json::array()), TourParseError);
}

TEST(TourConfig, TimesReadAndWriteAsHoursMinutesAndSeconds) {
    EXPECT_EQ(TournamentTimeInfo::ConvertStringTimeToLong("01:02:05"), 3725);
    // A day is 86400 seconds, so 90000 leaves 3600 and reads as one o'clock. In the other
    // direction, 1 * 3600 + 2 * 60 + 5 gives 3725.
    EXPECT_EQ(TournamentTimeInfo::ConvertTimeToString(90000), "01:00:00");
    EXPECT_THROW(TournamentTimeInfo::ConvertStringTimeToLong("01:02"), TourParseError);
}

TEST(TourConfig, ReadersAnswerTheirDefaults) {
    // The values are deliberately of mixed kinds, because the readers convert: the text "12" reads
    // as a number, the number 7 as text, and "TRUE" as a bool whatever its case. Text that is no
    // number reads as 0.
    const Json object = {{"n", "12"}, {"t", "TRUE"}, {"f", 1.5}, {"o", {{"a", 1}}}, {"s", 7}};
    EXPECT_EQ(TourUtil::TryGetDictInt(object, "n"), 12);
    EXPECT_EQ(TourUtil::TryGetDictInt(object, "t"), 0);
    EXPECT_EQ(TourUtil::TryGetDictInt(object, "missing"), 0);
    EXPECT_EQ(TourUtil::TryGetDictString(object, "s"), "7");
    EXPECT_EQ(TourUtil::TryGetDictString(object, "missing"), "");
    EXPECT_TRUE(TourUtil::TryGetDictBool(object, "t"));
    EXPECT_FALSE(TourUtil::TryGetDictBool(object, "n"));
    EXPECT_FLOAT_EQ(TourUtil::TryGetDictFloat(object, "f"), 1.5f);
    EXPECT_FALSE(TourUtil::TryGetDictFloats(object, "missing"));
    EXPECT_FALSE(TourUtil::TryGetDictBytes(object, "n"));
    EXPECT_TRUE(TourUtil::TryGetDictByDict(object, "o"));
    // The object reader keeps two failures apart: a value of another kind gives an empty answer,
    // but a missing key throws. The list readers above answer empty in both situations tried here.
    EXPECT_FALSE(TourUtil::TryGetDictByDict(object, "n"));
    EXPECT_THROW(TourUtil::TryGetDictByDict(object, "missing"), TourParseError);
}

TEST(TourConfig, DetailKeepsThePlayersInTheObjectsOrder) {
    const Json detail = {
        {"players", 3},
        {"rewards", 5000},
        {"PlayerInfo",
         {{"k2", {{"id", "b"}, {"nickname", "Bo"}, {"wave", 4}, {"maTime", "01:00"}}},
          {"k1", {{"id", "a"}, {"wave", "9"}}},
          {"k3", "not a player"}}}};
    const TournamentDetail parsed = TournamentDetail::Parse(detail);
    EXPECT_EQ(parsed.rewards, 5000);
    ASSERT_EQ(parsed.playerInfos.size(), 3U);
    EXPECT_EQ(parsed.playerInfos[0].nickname, "Bo");
    EXPECT_EQ(parsed.playerInfos[1].wave, 9);
    // An entry that is not an object still takes its place as a blank player, which keeps the
    // count at three.
    EXPECT_EQ(parsed.playerInfos[2].id, "");
    EXPECT_TRUE(TournamentDetail::Parse({{"players", 2}}).playerInfos.empty());
}

std::vector<PlayerInfo> Waves(std::initializer_list<int> waves) {
    std::vector<PlayerInfo> players;
    for (const int wave : waves) {
        PlayerInfo& player = players.emplace_back();
        // The size already includes the new player, so the ids run from "p1". The reference is
        // used only until the next emplace_back, which may move the elements.
        player.id = "p" + std::to_string(players.size());
        player.wave = wave;
    }
    return players;
}

TEST(TourConfig, ListsAreOrderedBestFirstAndEqualsKeepTheirOrder) {
    std::vector<TopPlayerInfo> top(3);
    for (int i = 0; i < 3; ++i) {
        top[i].id = std::to_string(i);
        // The scores are 5, 9, 5. The middle player moves to the front, and the two equal ones
        // must stay as "0" before "2", which needs a stable sort.
        top[i].score = i == 1 ? 9 : 5;
    }
    std::vector<std::string> order;
    for (const TopPlayerInfo& player : ListUtils::SortTopAllUser(top)) {
        order.push_back(player.id);
    }
    EXPECT_THAT(order, ElementsAre("1", "0", "2"));
    EXPECT_EQ(ListUtils::SortTopCurrentUser(Waves({3, 8, 3}))[0].wave, 8);
    EXPECT_EQ(ListUtils::SortTopUser(Waves({3, 8, 3}))[0].wave, 8);

    const PlayerInfo low = Waves({2})[0];
    const PlayerInfo high = Waves({7})[0];
    // A negative answer means that this player goes first, so the higher wave compares as less.
    // Null gives 1, and comparing the two kinds of player throws in either direction.
    EXPECT_LT(high.CompareTo(&low), 0);
    EXPECT_GT(low.CompareTo(&high), 0);
    EXPECT_EQ(low.CompareTo(nullptr), 1);
    const TopPlayerInfo other;
    EXPECT_THROW(low.CompareTo(&other), std::invalid_argument);
    EXPECT_THROW(other.CompareTo(&low), std::invalid_argument);
}

TEST(TourConfig, CuttingKeepsTheTenBestWaves) {
    for (const int count : {12, 3, 0}) {
        Json players = Json::object();
        for (int i = 0; i < count; ++i) {
            // The waves rise with the index, so the best player is inserted last and the sort has
            // to reverse the list. With twelve players, "p11" comes first and the waves 0 and 1
            // are cut.
            players["key" + std::to_string(i)] = {{"id", "p" + std::to_string(i)}, {"wave", i}};
        }
        ListUtils::SortAndCutTopUser(players);
        ASSERT_EQ(players.size(), std::min(count, 10)) << count;
        if (count > 0) {
            // The entries are also keyed anew: "key11" goes in and comes out under the player's
            // id, "p11". An empty object has no first entry, hence the guard.
            EXPECT_EQ(players.begin().key(), "p" + std::to_string(count - 1));
            EXPECT_EQ(players.begin().value()["wave"], count - 1);
        }
    }
}

}  // namespace
