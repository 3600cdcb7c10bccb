/*
 * Holds a date as a count of ticks since the start of year 1, with a kind that marks it as UTC,
 * local or unspecified. Calendar fields are worked out from the ticks on demand, and results are
 * clamped to the years 1 to 9999 instead of overflowing. Parsers check the shape of the text first
 * and then the date itself; conversions between local time and UTC take their offset from Clock.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/platform/clock.h"
#include "engine/platform/parse_number.h"

namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAtStartOf(chrono::year_month_day day) {
    return (chrono::sys_days(day) - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

// The last tick of year 9999, one before year 10000 begins.
constexpr std::int64_t MAX_TICKS = TicksAtStartOf(chrono::year(LAST_YEAR + 1) / 1 / 1) - 1;
constexpr std::int64_t EPOCH_TICKS = TicksAtStartOf(chrono::year(1970) / 1 / 1);

constexpr int KIND_SHIFT = 62;
// The ticks take the low 62 bits and the kind the two above. MAX_TICKS is about 3.2e18 and this
// ceiling about 4.6e18, so a valid date never spills into the kind.
constexpr std::int64_t TICKS_CEILING = std::int64_t{1} << KIND_SHIFT;
constexpr std::int64_t TICKS_MASK = TICKS_CEILING - 1;

constexpr std::array<std::string_view, 12> MONTH_NAMES = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

chrono::sys_days DayAt(std::int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

// In a shape, 9 stands for a digit and ? for any character.
bool HasShape(std::string_view text, std::string_view shape) {
    // Lengths are compared too, so text with anything missing or left over does not match.
    return std::ranges::equal(text, shape, [](char c, char wanted) {
        return wanted == '9' ? c >= '0' && c <= '9' : wanted == '?' || c == wanted;
    });
}

int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    return ParseNumber<int>(text.substr(start, length)).value_or(0);
}

// The constructor clamps, so a date is real when its fields come back unchanged.
std::optional<DateTime> Checked(int year, int month, int day, std::string_view time,
                                DateTimeKind kind) {
    // 30 February 2023 is clamped to the 28th and fails on the day; "24:00:00" is clamped to
    // 23:00:00 and fails on the time.
    const DateTime date(year, month, day, NumberAt(time, 0, 2), NumberAt(time, 3, 2),
                        NumberAt(time, 6, 2), kind);
    if (date.Year() != year || date.Month() != month || date.Day() != day ||
        date.Format("HH:mm:ss") != time) {
        return std::nullopt;
    }
    return date;
}

std::optional<int> FieldOf(const DateTime& date, char letter, std::size_t width) {
    switch (letter) {
        case 'y':
            return width == 2 ? date.Year() % 100 : date.Year();
        case 'M':
            return date.Month();
        case 'd':
            return date.Day();
        case 'H':
            return date.Hour();
        case 'm':
            return date.Minute();
        case 's':
            return date.Second();
        default:
            return std::nullopt;
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : kind(kind) {
    // Year and month must be clamped before the day, whose upper limit depends on both.
    year = std::clamp(year, 1, LAST_YEAR);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const TimeSpan time(std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                        std::clamp(second, 0, 59));
    ticks = TicksAtStartOf(chrono::year(year) / month / day) + time.Ticks();
}

DateTime DateTime::MaxValue() {
    return FromTicks(MAX_TICKS);
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime date;
    date.ticks = std::clamp<std::int64_t>(ticks, 0, MAX_TICKS);
    date.kind = kind;
    return date;
}

int DateTime::DaysInMonth(int year, int month) {
    const chrono::year_month_day_last last =
        chrono::year(std::clamp(year, 1, LAST_YEAR)) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::int64_t DateTime::ToBinary() const {
    // A local date is stored as its UTC ticks, so that it still means the same instant when read
    // back in another time zone.
    const std::int64_t kept = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << KIND_SHIFT) | kept;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t kept = binary & TICKS_MASK;
    // A negative number has the top bit set, which marks a local date whose ticks are in UTC.
    if (binary < 0) {
        // An instant just before the first date has wrapped around to the top of the ticks.
        const bool wrapped = kept > TICKS_CEILING - TimeSpan::TICKS_PER_DAY;
        return FromTicks(wrapped ? 0 : kept).ToLocalTime();
    }
    return FromTicks(kept, static_cast<DateTimeKind>(binary >> KIND_SHIFT));
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text) {
    const std::optional<std::int64_t> binary = ParseNumber<std::int64_t>(text);
    return binary ? std::optional(FromBinary(*binary)) : std::nullopt;
}

std::int64_t DateTime::ToEpochMilliseconds() const {
    // Division drops the fraction towards zero, so an instant before 1970 rounds up, towards the
    // epoch.
    return (ticks - EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromEpochMilliseconds(std::int64_t milliseconds) {
    return FromTicks(EPOCH_TICKS, DateTimeKind::Utc)
        .AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    if (!HasShape(text, "???, 99 ??? 9999 99:99:99 GMT")) {
        return std::nullopt;
    }
    // An unknown name finds the end of the list and gives month 13. The constructor clamps that to
    // 12, and Checked then refuses it because the month has changed.
    const auto month = std::ranges::find(MONTH_NAMES, text.substr(8, 3)) - MONTH_NAMES.begin() + 1;
    return Checked(NumberAt(text, 12, 4), static_cast<int>(month), NumberAt(text, 5, 2),
                   text.substr(17, 8), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    // The Z comes off before the shapes are tried, so a bare date may carry one too. Fractions of
    // a second and numeric offsets match no shape and give nothing.
    const bool isUtc = text.ends_with('Z');
    text.remove_suffix(isUtc ? 1 : 0);
    const bool hasTime =
        HasShape(text, "9999-99-99T99:99:99") || HasShape(text, "9999-99-99 99:99:99");
    if (!hasTime && !HasShape(text, "9999-99-99")) {
        return std::nullopt;
    }
    return Checked(NumberAt(text, 0, 4), NumberAt(text, 5, 2), NumberAt(text, 8, 2),
                   hasTime ? text.substr(11) : "00:00:00",
                   isUtc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // Takes one run of equal characters at a time. For March 2024, "yyyy-MM" splits into
        // "yyyy", "-" and "MM" and gives "2024-03"; runs that name no field are copied as they
        // are.
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        if (const std::optional<int> field = FieldOf(*this, run[0], run.size())) {
            // The run's length is a minimum width: "M" gives 3 in March and 12 in December.
            text += fmt::format("{:0{}}", *field, run.size());
        } else {
            text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(ticks)).day()));
}

int DateTime::DayOfYear() const {
    // Only whole days count, so any time on 1 January gives 0 + 1 = 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

Weekday DateTime::DayOfWeek() const {
    // The library counts from Sunday as 0, and Weekday has to keep the same order.
    return static_cast<Weekday>(chrono::weekday(DayAt(ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int n) const {
    // Counts months from year 0 with January as 0, so that division gives back year and month.
    // January 2024 is 24288; one month less is 24287, which is year 2023, remainder 11: December.
    const std::int64_t months = Year() * 12 + Month() - 1 + std::int64_t{n};
    // 12 is January of year 1. Past either end, the result is the first or last date, by the sign
    // of n.
    if (months < 12 || months / 12 > LAST_YEAR) {
        return FromTicks(n < 0 ? 0 : MAX_TICKS, kind);
    }
    // The constructor shortens a day that the new month lacks: 31 January plus one month gives the
    // last day of February.
    const DateTime day(static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, Day());
    return day.WithKind(kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    // An unspecified date is taken as UTC here, whereas ToUniversalTime takes it as local.
    return (*this + Clock::UtcOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // Offsets are looked up by instant, so a first guess finds which side of a change this is on.
    const DateTime guess = *this - Clock::UtcOffsetAt(*this);
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. For local 01:30 that day, the
    // first lookup reads 01:30 as UTC and gets +2, so the guess is 23:30 the day before; the
    // offset there is +1, which gives the right 00:30.
    return (*this - Clock::UtcOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // FromTicks clamps the sum, so adding past either end stops at the first or last date.
    return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks(), kind);
}
