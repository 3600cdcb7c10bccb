// Dates as the game stores, parses and prints them. `DataTimeUtils` keeps a date in the profile as
// six integers; `DateTimeUtils` deals with the texts of schedules and countdowns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

class DataTimeUtils {
public:
    static constexpr std::int64_t DayInMiliSeconds = 86'400'000;
    static DateTime Jan1St1970();

    static std::int64_t CurrentTimeMilliseconds();
    static std::int64_t DateTimeToMillis(DateTime UtcDateTime);

    /// A date that is missing, or that no calendar has, reads as the start of 1970.
    static DateTime GetDate(std::string_view key);
    static void SetDate(std::string_view key, DateTime utcDate);
};

class DateTimeUtils {
public:
    /// The seconds in "h:m:s" or "h:m"; any other number of fields gives 0. Throws
    /// std::invalid_argument when a field is not a number.
    static float ConvertTimeDuration(std::string_view time);
    /// From "y/m/d" and "h:m:s", as UTC. Throws std::invalid_argument for anything else.
    static DateTime ConvertToFullDateTime(std::string_view dateStr, std::string_view timeStr);

    /// Hours, minutes and seconds between two times of day. The hours are never negative.
    static std::array<int, 3> CalculateRemainTime(DateTime now, DateTime nextTime);
    /// `now` and the next midnight; during the day's first hour, the midnight just past.
    static std::array<DateTime, 2> Next24hHourDateTimeFromNow(DateTime now);

    static std::string CheckAddZero(int number);
    static std::string FormatTime(int hours, int minutes, int seconds);
    static std::string ConvertOnlyDateString(DateTime date);
    static std::string ConvertOnlyTimeToString(DateTime date);
    /// Carries once from each field and does not wrap the hours.
    static std::string ConvertOnlyTimeToStringAfter(DateTime date, int afterHours, int afterMinutes,
                                                    int afterSeconds);
};
