/*
 * Checks the small helpers for text, rounding, random draws, lists and JSON, mostly through tables
 * of inputs and expected results. The cases sit on the edges where a helper changes its behaviour,
 * such as zero, negative numbers, bounds and values just below the next unit.
 */
#include <gtest/gtest.h>

#include "core/utilities/collection_extensions.h"
#include "core/utilities/json_extensions.h"
#include "core/utilities/text_extensions.h"
#include "core/utilities/util.h"
#include "core/utilities/zel_utils.h"
#include "engine/platform/json.h"

namespace {

using namespace ZelExtensionMethods;

TEST(UtilitiesTest, NumbersAndTimesAreWrittenAsScreensShowThem) {
    // Compact numbers are floored below a thousand, hence -4.2 gives -5. The unit is chosen before
    // rounding, so 999,999 is still counted in thousands and becomes 1000.0K. ToClock drops whole
    // days, while ToMinutesSeconds lets the minutes run past 59. ReplaceIn puts the whole
    // replacement in for each listed character, but ReplaceSpecialChars turns a run of them into
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {Grouped(999), "999"},
        {Grouped(-100'000), "-100,000"},
        {Grouped(1'234'567), "1,234,567"},
        {SignedPoints(1'200, '+'), "+1,200"},
        {SignedPoints(0, '-'), "0"},
        {ZelUtils::GetCompactNumber(999.99), "999"},
        {ZelUtils::GetCompactNumber(999'999), "1000.0K"},
        {ZelUtils::GetCompactNumber(2'500'000), "2.5M"},
        {ZelUtils::GetCompactNumber(-4.2), "-5"},
        {ToRoman(1994), "MCMXCIV"},
        {ToRoman(-5), ""},
        {ToStringDDHHMMSS(TimeSpan(0, 0, 9)), "00:00:09"},
        {ToStringDDHHMMSS(TimeSpan(2, 3, 4, 5)), "2d 03:04:05"},
        {ToClock(TimeSpan(2, 3, 4, 5)), "03:04:05"},
        {ToMinutesSeconds(113), "1:53"},
        {ToMinutesSeconds(7), "0:07"},
        {ToMinutesSeconds(3600), "60:00"},
        {ToStringHHMMSS(TimeSpan(0, 5, 9), true),
         "<size=50><color=#ffd570>05</color></size>m   <size=50><color=#ffd570>09</color></size>s"},
        {ToUpperFirstLetterWithSpaces("myNew Level"), "My New Level"},
        {ReplaceIn("a-b_c", "-_", "--"), "a--b--c"},
        {ReplaceSpecialChars("a  b!?c", "a-z", "_"), "a_b_c"},
        {ReplaceRichTextVar("x<size=50>y", "size")[1], "50"},
        {ToHex(ToColor("ffD570")), "FFD570"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(UtilitiesTest, RoundingCutsByMagnitudeAndSendsHalvesToEven) {
    // Below a million, a leading 1 keeps two digits and a leading 2 only one. -250 goes to -200,
    // where flooring would give -300.
    const std::pair<int, int> cases[] = {{1999, 1900},       {2500, 2000},     {19999, 19000},
                                         {29999, 20000},     {199999, 190000}, {250000, 200000},
                                         {2150000, 2100000}, {-250, -200}};
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(GMath::Round(value), rounded);
    }
    EXPECT_EQ(ZelUtils::GetUpgradeGold(1, 125, 1.5f), 120);
}

TEST(UtilitiesTest, DrawsStayAmongWhatMayBeDrawn) {
    // The results are random, so each rule is tried many times.
    for (int turn = 0; turn < 200; ++turn) {
        // With no weight above zero there is nothing to pick, and the answer is -1.
        EXPECT_EQ(ZelUtils::RollChance(std::array{0.0f, 0.0f}), -1);
        EXPECT_NE(ZelUtils::RollChance(std::array{0.0f, 5.0f}), 0);
        EXPECT_TRUE(IsInRange(std::abs(ZelUtils::GetRandomPosOrNeg(0.5f, 1)), 0.5f, 1));
        EXPECT_EQ(StringUtils::RandomString(8).find_first_of("UVWXYZuvwxyz"), std::string::npos);
        // Five indexes are asked for where only three exist: each comes once, in random order,
        // which is why they are sorted before the comparison.
        std::vector<int> indexes = ZelUtils::GetRandomIndexes(3, 5);
        ListUtils::SortAndCut(indexes, 9);
        EXPECT_EQ(indexes, (std::vector{0, 1, 2}));
    }
}

TEST(UtilitiesTest, SectionsMoveAndBoundsFallInTheLowerRange) {
    const std::vector list = {1, 2, 3, 4, 5};
    // The arguments are the target, the start of the section and its length: {4, 5} from index 3
    // moves in front of index 1. The target counts positions in the list as it was, so 5 below
    // means the end.
    EXPECT_EQ(MoveSection(list, 1, 3, 2), (std::vector{1, 4, 5, 2, 3}));
    EXPECT_EQ(MoveSection(list, 5, 0, 2), (std::vector{3, 4, 5, 1, 2}));
    // A number equal to a bound belongs to the range below it, and a bound written as text counts
    // like a number. Past the last bound or below zero there is no range.
    for (const auto& [x, index] : {std::pair{5, 0}, {7, 1}, {11, -1}, {-1, -1}}) {
        EXPECT_EQ(GetIndexInRangeJson(x, Json::parse(R"([5, "10"])")), index);
    }
}

TEST(UtilitiesTest, JsonValuesAreReadByTheirTextAndKeepTheirOrder) {
    Json data = Json::parse(R"({"z": 3, "half": "12.5", "list": ["a", "b"], "whole": 4.0})");
    EXPECT_EQ(Util::TryGetDictInt(data, "half"), 0);
    EXPECT_EQ(Util::TryGetDictInt(data, "whole"), 4);
    EXPECT_EQ(Util::TryGetDictFloat(data, "half"), 12.5f);
    EXPECT_EQ(Util::TryGetDictString(data, "absent"), "");
    EXPECT_THROW(Util::TryGetDictFloats(data, "list"), std::invalid_argument);
    EXPECT_EQ(GetIndexByKey(data, "list"), 2);
    // Cloned this way, the data loses its list, and its whole number comes back as a float.
    EXPECT_EQ(CloneData(data, false).dump(), R"({"z":3.0,"half":"12.5","whole":4.0})");

    // 3 - 3 is 0, and with the last argument true a key that reaches 0 is removed. RemoveAt
    // therefore takes "half", which is now first.
    EXPECT_EQ(AddOrSetInt(data, "z", -3, true), 0);
    RemoveAt(data, 0);
    RemoveString(data["list"], "absent");
    RemoveString(data["list"], "a");
    AddUniqueString(data["list"], "b");
    EXPECT_EQ(data.dump(), R"({"list":["b"],"whole":4.0})");
}

}  // namespace
