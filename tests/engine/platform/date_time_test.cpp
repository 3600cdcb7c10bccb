#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "engine/platform/clock.h"

namespace {

TEST(DateTimeTest, KnowsTheCalendar) {
    const DateTime date(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(date.DayOfYear(), 366);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Tuesday);
    EXPECT_EQ(date.AddSeconds(2).Format("yyyyMMddHHmmss d/M/yy"), "20250101000000 1/1/25");
    EXPECT_EQ(date.AddMonths(2).ToIso(), "2025-02-28T23:59:58");
    EXPECT_EQ(date.Date().ToEpochMilliseconds(), 1'735'603'200'000);

    const TimeSpan back = DateTime(2024, 12, 30, 21, 56, 54) - date;
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes(), back.Seconds()),
              std::tuple(-1, -2, -3, -4));
}

TEST(DateTimeTest, TheBinaryFormKeepsKindAndInstant) {
    Clock::Simulate({2030, 1, 1}, TimeSpan::FromHours(7));
    const DateTime epoch(1970, 1, 1);
    EXPECT_EQ(epoch.ToBinaryText(), "621355968000000000");
    EXPECT_EQ(epoch.WithKind(DateTimeKind::Utc).ToBinaryText(), "5233041986427387904");
    const std::string local = epoch.ToLocalTime().ToBinaryText();
    EXPECT_EQ(local, "-8602016068854775808");

    Clock::Simulate({2030, 1, 1}, TimeSpan::FromHours(2));
    EXPECT_EQ(DateTime::ParseBinary(local)->ToIso(), "1970-01-01T02:00:00");
    EXPECT_EQ(DateTime::ParseBinary(local)->Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, RubbishIsClampedOrRefused) {
    using Limits = std::numeric_limits<std::int64_t>;
    const DateTime date(2030, 1, 31);
    EXPECT_EQ(DateTime(2030, 2, 31, 99, -1, 60).ToIso(), "2030-02-28T23:00:59");
    EXPECT_EQ(date.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(date.AddDays(NAN), date);
    EXPECT_EQ(date.AddMonths(std::numeric_limits<int>::min()), DateTime::MinValue());
    EXPECT_EQ(date - TimeSpan::FromTicks(Limits::min()), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromBinary(Limits::max()).ToIso(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime::FromEpochMilliseconds(Limits::min()), DateTime::MinValue());
    for (const char* text : {"", "12x", " 12", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::ParseBinary(text)) << text;
    }
}

TEST(DateTimeTest, ParsesOnlyRealDates) {
    const DateTime noon(2030, 1, 31, 12, 0, 5);
    EXPECT_EQ(DateTime::ParseHttp("Thu, 31 Jan 2030 12:00:05 GMT"), noon);
    EXPECT_EQ(DateTime::ParseIso("2030-01-31 12:00:05Z"), noon);
    EXPECT_EQ(DateTime::ParseIso("2030-01-31"), noon.Date());
    for (const char* text : {"", "Thu, 31 Feb 2030 12:00:05 GMT", "Thu, 31 Jen 2030 12:00:05 GMT",
                             "Thu, 31 Jan 2030 24:00:05 GMT", "Thu, 31 Jan 2030 12:00:05 CET",
                             "2030-13-01", "0000-01-01", "2030-01-31T12:00"}) {
        EXPECT_FALSE(DateTime::ParseHttp(text) || DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTimeTest, FollowsTheSystemsSummerTime) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    EXPECT_EQ(DateTime(2030, 3, 10, 6, 30, 0).ToLocalTime().Hour(), 1);
    EXPECT_EQ(DateTime(2030, 3, 10, 7, 30, 0).ToLocalTime().Hour(), 3);
    EXPECT_EQ(DateTime(2030, 3, 10, 3, 30, 0).ToUniversalTime().Hour(), 7);
}

TEST(ClockTest, SimulatedClocksMoveOnlyAsTold) {
    const DateTime start(2030, 1, 31, 12, 0, 0);
    Clock::Simulate(start, TimeSpan::FromHours(7));
    for (int step = 0; step < 60 * 60; ++step) {
        Clock::Advance(1.0 / 60);
    }
    EXPECT_EQ(Clock::UtcNow(), start.AddMinutes(1));
    EXPECT_EQ(Clock::Now().ToIso(), "2030-01-31T19:01:00");

    Clock::SetDeviceClock(start.AddDays(5));
    EXPECT_EQ(Clock::UtcNow(), start.AddDays(5));
    EXPECT_EQ(Clock::MonotonicNow().ToIso(), "2030-01-31T19:01:00");

    Clock::JumpTo(start.AddDays(1));
    EXPECT_EQ(Clock::UtcNow(), start.AddDays(1));
    EXPECT_EQ(Clock::MonotonicNow(), Clock::Now());
    EXPECT_NEAR(Clock::MonotonicSeconds(), 60, 1e-6);
}

}  // namespace
