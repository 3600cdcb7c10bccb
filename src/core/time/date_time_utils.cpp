/*
 * Converts dates between six stored integers, schedule texts and printed times. Reading from the
 * profile and parsing a text both gather six numbers in the order of DATE_FIELDS and hand them to
 * MakeUtcDate, which refuses an impossible date; the profile reader then falls back to 1970, while
 * the parser throws. The time-of-day helpers work on the hour, minute and second alone and take no
 * account of the date.
 */
#include "core/time/date_time_utils.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/profile/stored.h"
#include "engine/platform/clock.h"
#include "engine/platform/parse_number.h"

namespace {

struct DateField {
    std::string_view suffix;
    int missing;
    int (DateTime::*read)() const;
};

// The order must match the DateTime constructor, because MakeUtcDate unpacks the numbers by
// position. The suffixes select the stored integers, so renaming one makes dates already saved
// read that field as missing.
constexpr std::array DATE_FIELDS{
    DateField{"sYear", 1970, &DateTime::Year},  DateField{"sMonth", 1, &DateTime::Month},
    DateField{"sDate", 1, &DateTime::Day},      DateField{"sHour", 0, &DateTime::Hour},
    DateField{"sMinute", 0, &DateTime::Minute}, DateField{"sSeconde", 0, &DateTime::Second},
};

using DateNumbers = std::array<int, DATE_FIELDS.size()>;

// Builds the date, then reads each field back through DATE_FIELDS. For 2023/2/30 the day cannot
// come back as 30, so the answer is nothing.
std::optional<DateTime> MakeUtcDate(const DateNumbers& numbers) {
    const auto [year, month, day, hour, minute, second] = numbers;
    const DateTime date(year, month, day, hour, minute, second, DateTimeKind::Utc);
    // The constructor clamps, so a field that comes back changed was out of range.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if ((date.*DATE_FIELDS[i].read)() != numbers[i]) {
            return std::nullopt;
        }
    }
    return date;
}

// Gives one field more than there are separators, so an empty text gives one empty field and
// "1::2" gives three. The views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

template <class Number>
Number ParseField(std::string_view field) {
    const std::optional<Number> number = ParseNumber<Number>(field);
    if (!number) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", field));
    }
    return *number;
}

}  // namespace

DateTime DataTimeUtils::Jan1St1970() {
    return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc};
}

std::int64_t DataTimeUtils::CurrentTimeMilliseconds() {
    return DateTimeToMillis(Clock::UtcNow());
}

std::int64_t DataTimeUtils::DateTimeToMillis(DateTime UtcDateTime) {
    return UtcDateTime.ToEpochMilliseconds();
}

DateTime DataTimeUtils::GetDate(std::string_view key) {
    const StoredFamily<StoredInt> stored(key);
    DateNumbers numbers{};
    std::ranges::transform(DATE_FIELDS, numbers.begin(), [&](const DateField& field) {
        // Each field has its own default: if only the year 2024 is stored, the date is 1 January
        // 2024 at midnight.
        return stored[field.suffix].GetOr(field.missing);
    });
    return MakeUtcDate(numbers).value_or(Jan1St1970());
}

// Stores whole seconds and no time zone. GetDate labels what it reads as UTC, so the date passed
// in must already be UTC.
void DataTimeUtils::SetDate(std::string_view key, DateTime utcDate) {
    const StoredFamily<StoredInt> stored(key);
    for (const DateField& field : DATE_FIELDS) {
        stored[field.suffix].Set((utcDate.*field.read)());
    }
}

float DateTimeUtils::ConvertTimeDuration(std::string_view time) {
    const std::vector<std::string_view> fields = SplitFields(time, ':');
    if (fields.size() != 2 && fields.size() != 3) {
        return 0;
    }
    const float seconds = fields.size() == 3 ? ParseField<float>(fields[2]) : 0;
    // Two fields are hours and minutes, not minutes and seconds: "1:30" gives 3600 + 1800 = 5400,
    // while "0:1:30" gives 90.
    return ParseField<float>(fields[0]) * 3600 + ParseField<float>(fields[1]) * 60 + seconds;
}

DateTime DateTimeUtils::ConvertToFullDateTime(std::string_view dateStr, std::string_view timeStr) {
    const std::vector<std::string_view> date = SplitFields(dateStr, '/');
    const std::vector<std::string_view> time = SplitFields(timeStr, ':');
    // Three fields on each side fill the six numbers exactly; more would write past the array.
    if (date.size() == 3 && time.size() == 3) {
        DateNumbers numbers{};
        // The first transform ends at index 3, where the hour belongs, and the second continues
        // from there.
        const auto timeNumbers = std::ranges::transform(date, numbers.begin(), ParseField<int>).out;
        std::ranges::transform(time, timeNumbers, ParseField<int>);
        if (const std::optional<DateTime> result = MakeUtcDate(numbers)) {
            return *result;
        }
    }
    throw std::invalid_argument(fmt::format("\"{} {}\" is not a date", dateStr, timeStr));
}

std::array<int, 3> DateTimeUtils::CalculateRemainTime(DateTime now, DateTime nextTime) {
    int hours = nextTime.Hour() - now.Hour();
    int minutes = nextTime.Minute() - now.Minute();
    int seconds = nextTime.Second() - now.Second();
    // Borrow for the seconds first, since that can push the minutes below zero. From 10:50:40 to
    // 12:10:20 the differences 2, -40, -20 become 2, -41, 40 and then 1, 19, 40.
    if (seconds < 0) {
        seconds += 60;
        --minutes;
    }
    if (minutes < 0) {
        minutes += 60;
        --hours;
    }
    return {std::max(hours, 0), minutes, seconds};
}

std::array<DateTime, 2> DateTimeUtils::Next24hHourDateTimeFromNow(DateTime now) {
    return {now, now.Hour() == 0 ? now.Date() : now.Date().AddDays(1)};
}

// Pads to two digits and cuts nothing off: 7 gives "07" and 100 stays "100".
std::string DateTimeUtils::CheckAddZero(int number) {
    return fmt::format("{}{}", number > 9 ? "" : "0", number);
}

std::string DateTimeUtils::FormatTime(int hours, int minutes, int seconds) {
    return fmt::format("{}:{}:{}", CheckAddZero(hours), CheckAddZero(minutes),
                       CheckAddZero(seconds));
}

std::string DateTimeUtils::ConvertOnlyDateString(DateTime date) {
    return date.Format("y/MM/dd");
}

std::string DateTimeUtils::ConvertOnlyTimeToString(DateTime date) {
    return FormatTime(date.Hour(), date.Minute(), date.Second());
}

std::string DateTimeUtils::ConvertOnlyTimeToStringAfter(DateTime date, int afterHours,
                                                        int afterMinutes, int afterSeconds) {
    int hours = date.Hour() + afterHours;
    int minutes = date.Minute() + afterMinutes;
    int seconds = date.Second() + afterSeconds;
    // Seconds carry before minutes, because the extra minute may complete an hour. One carry is
    // enough while the added minutes and seconds are at most 59, as 59 + 59 + 1 is 119. Adding
    // 1:15:30 to 23:50:40 gives "25:06:10".
    if (seconds >= 60) {
        seconds -= 60;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    return FormatTime(hours, minutes, seconds);
}
