/*
 * Checks how dates are kept in the store as separate integers, how schedule texts are parsed, and
 * how times of day are subtracted and added.
 */
#include "core/time/date_time_utils.h"

#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "support/game_test.h"

namespace {

using DateTimeUtilsTest = GameTest;

TEST_F(DateTimeUtilsTest, ADateIsSixIntegersAndAnImpossibleOneIsMissing) {
    EXPECT_EQ(DataTimeUtils::GetDate("X"), DateTime(1970, 1, 1));
    const DateTime date(2019, 2, 3, 14, 22, 9);
    DataTimeUtils::SetDate("X", date);
    EXPECT_EQ(Store::GetInt("XsSeconde", 0), 9);
    EXPECT_EQ(DataTimeUtils::GetDate("X"), date);
    // This makes the stored date 30 February, which reads the same as one that was never stored.
    Store::SetInt("XsDate", 30);
    EXPECT_EQ(DataTimeUtils::GetDate("X"), DateTime(1970, 1, 1));
}

TEST_F(DateTimeUtilsTest, ScheduleTextsAreReadOrRefused) {
    EXPECT_EQ(DateTimeUtils::ConvertTimeDuration("1:30"), 5400);
    EXPECT_EQ(DateTimeUtils::ConvertTimeDuration("1:30:15"), 5415);
    // A text without a colon gives 0, while a part that is not a number throws.
    EXPECT_EQ(DateTimeUtils::ConvertTimeDuration("90"), 0);
    EXPECT_THROW(DateTimeUtils::ConvertTimeDuration("1:x"), std::invalid_argument);

    const DateTime date = DateTimeUtils::ConvertToFullDateTime("2019/5/03", "07:08:9");
    EXPECT_EQ(DateTimeUtils::ConvertOnlyDateString(date), "2019/05/03");
    EXPECT_EQ(DateTimeUtils::ConvertOnlyTimeToString(date), "07:08:09");
    EXPECT_THROW(DateTimeUtils::ConvertToFullDateTime("2019/5", "1:2:3"), std::invalid_argument);
    EXPECT_THROW(DateTimeUtils::ConvertToFullDateTime("2019/13/1", "1:2:3"), std::invalid_argument);
}

TEST_F(DateTimeUtilsTest, TimesOfDayBorrowAndCarry) {
    const DateTime early(2019, 12, 31, 10, 50, 40);
    const DateTime late(2019, 12, 31, 12, 10, 20);
    // From 10:50:40 to 12:10:20 the seconds borrow a minute (80 - 40 = 40) and the minutes an hour
    // (69 - 50 = 19), which leaves 1 hour.
    EXPECT_EQ(DateTimeUtils::CalculateRemainTime(early, late), (std::array{1, 19, 40}));
    EXPECT_EQ(DateTimeUtils::CalculateRemainTime(late, early)[0], 0);
    // 40 + 20 seconds and 50 + 9 + 1 minutes both carry, and the hours, 10 + 90 + 1, do not wrap
    // at 24.
    EXPECT_EQ(DateTimeUtils::ConvertOnlyTimeToStringAfter(early, 90, 9, 20), "101:00:00");
    EXPECT_EQ(DateTimeUtils::Next24hHourDateTimeFromNow(early)[1], DateTime(2020, 1, 1));
    // At half past midnight, element 1 is the midnight that has just passed, not the next one.
    EXPECT_EQ(DateTimeUtils::Next24hHourDateTimeFromNow({2019, 12, 31, 0, 30})[1], early.Date());
}

}  // namespace
