// A calendar date and time of day in the years 1 to 9999, counted in ticks of 100 ns. The kind says
// which clock it was read from and matters only to conversions: comparing and subtracting look at
// the ticks alone. Whatever would leave the range is clamped to it, so no stored value can crash.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/time_span.h"

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    // The smallest date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;

    // Each field is clamped to its own range: February 31 is the last day of February.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static int DaysInMonth(int year, int month);

    // The form that profiles keep: the kind in the top two bits, the ticks below. A local date is
    // kept as its UTC instant, so it still names the same moment in another time zone.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);

    // The same as decimal text. Anything but a whole 64-bit number gives nothing.
    std::string ToBinaryText() const;
    static std::optional<DateTime> ParseBinary(std::string_view text);

    // Counted from 1970-01-01 00:00:00 with no change of zone, cut toward zero.
    std::int64_t ToEpochMilliseconds() const;
    static DateTime FromEpochMilliseconds(std::int64_t milliseconds);

    // "Thu, 31 Jan 2030 12:00:00 GMT", giving a UTC date.
    static std::optional<DateTime> ParseHttp(std::string_view text);

    // "2030-01-31T12:00:00". A blank may stand for the T and the time may be left out; a final Z
    // makes it a UTC date.
    static std::optional<DateTime> ParseIso(std::string_view text);
    std::string ToIso() const { return Format("yyyy-MM-ddTHH:mm:ss"); }

    // Replaces runs of y, M, d, H, m and s by that field, padded with zeros to the run's length
    // ("yy" is the year's last two digits). Other characters are copied.
    std::string Format(std::string_view pattern) const;

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    int DayOfYear() const;  // January 1 is 1.
    Weekday DayOfWeek() const;
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TICKS_PER_DAY); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
    DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
    DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
    DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }
    DateTime AddMonths(int n) const;

    // By the device's time zone. A date of no kind is taken to be of the other one.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
