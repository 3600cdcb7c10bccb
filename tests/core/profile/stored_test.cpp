/*
 * Pins down how typed profile values are spelled and encoded in the store, so that existing saves
 * stay readable. It covers key names, defaults, limits of addition, the text format of counters,
 * unreadable content and dates across time zones.
 */
#include "core/profile/stored.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "engine/platform/clock.h"
#include "engine/store/store.h"
#include "support/game_test.h"

namespace {

using StoredTest = GameTest;

TEST_F(StoredTest, FamiliesSpellTheKeysThatSavesUse) {
    EXPECT_EQ(Hangar::SKIN_OWNED[1][2].Name(), "Skin12");
    // Indices are appended without a separator: 3 and 140 become 3140.
    EXPECT_EQ(Progress::CRYSTALS_DROPPED[3][140].Name(), "CrystalDrop3140");
    EXPECT_EQ(EventProgress::COINS["eventE"].Name(), "coineventE");
    EXPECT_EQ(Hangar::Owned(8).Name(), "SpaceShip8");
    EXPECT_EQ(Hangar::Owned(9).Name(), "SpaceShipNew9");
    // A key that is too long is refused rather than cut, since cut keys could coincide.
    EXPECT_THROW(EventProgress::COINS[std::string(100, 'x')], std::length_error);
}

TEST_F(StoredTest, AddingStartsFromTheDefaultAndNeverWraps) {
    const StoredInt hearts = StoredFamily<StoredInt>("hearts", 3)[1];
    // The key is missing, so adding starts from the default: 3 - 1 = 2. The next addition would
    // overflow and stops at INT_MAX.
    EXPECT_EQ(hearts.Add(-1), 2);
    EXPECT_EQ(hearts.Add(INT_MAX), INT_MAX);

    // A counter is written as value * 8 + 5, so INT_MAX / 8 is the largest that fits an int, and
    // adding stops there.
    Stock::PIECES.Set(INT_MAX / 8);
    Stock::PIECES.Add(1);
    EXPECT_EQ(Stock::PIECES.Get(), INT_MAX / 8);
}

TEST_F(StoredTest, EncodedCountersKeepTheirFormat) {
    struct Case {
        int written;
        const char* text;
        int read;
    };
    // 7 becomes 7 * 8 + 5 = 61, binary 111101. -3 becomes -19, written as 32 bits of two's
    // complement, and reads back as 0.
    for (const Case& each : {Case{0, "101", 0}, Case{7, "111101", 7},
                             Case{-3, "11111111111111111111111111101101", 0}}) {
        Stock::PIECES.Set(each.written);
        EXPECT_EQ(Store::GetString("Piece", ""), each.text);
        EXPECT_EQ(Stock::PIECES.Get(), each.read);
    }
}

TEST_F(StoredTest, RubbishReadsAsMissing) {
    const DateTime fallback(2020, 2, 2);
    // The last text ends in 101 like a valid counter but has more than 32 digits.
    for (const char* text : {"", "0", "12x", " 1", "111111111111111111111111111111111111101"}) {
        Store::SetString("key", text);
        EXPECT_EQ(StoredCode("key").Get(), 0) << text;
        EXPECT_EQ(StoredDate("key").GetOr(fallback), fallback) << text;
    }
}

TEST_F(StoredTest, ALocalDateNamesTheSameInstantInAnotherZone) {
    const DateTime noon(2030, 1, 31, 12, 0, 0, DateTimeKind::Utc);
    Clock::Simulate(noon, TimeSpan::FromHours(7));
    // Noon UTC is 19:00 here and 07:00 in the second zone, so the stored date has to keep its link
    // to UTC.
    StoredDate("key").Set(Clock::Now());
    Clock::Simulate(noon, TimeSpan::FromHours(-5));
    EXPECT_EQ(StoredDate("key").GetOr({}), Clock::Now());
}

}  // namespace
