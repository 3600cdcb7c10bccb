/*
 * Builds spans from doubles and keeps their arithmetic within plus or minus MAX_TICKS. The
 * constructors and unit conversions end in FromCount, which clamps large counts and turns NaN into
 * an empty span. Addition and negation clamp to the same ends, and the header's subtraction uses
 * both.
 */
#include "engine/platform/time_span.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The range is symmetric, so that every span can be negated.
constexpr std::int64_t MAX_TICKS = std::numeric_limits<std::int64_t>::max();

TimeSpan FromCount(double count, std::int64_t ticksPerUnit) {
    const double ticks = count * static_cast<double>(ticksPerUnit);
    if (std::isnan(ticks)) {
        return {};
    }
    // As a double MAX_TICKS rounds up to 2^63, so whatever passes this test fits the integer casts
    // below.
    if (std::abs(ticks) >= static_cast<double>(MAX_TICKS)) {
        return TimeSpan::FromTicks(ticks > 0 ? MAX_TICKS : -MAX_TICKS);
    }
    // Whole units are multiplied exactly; a double has too few digits for years of ticks.
    double whole = 0;
    const double fraction = std::modf(count, &whole);
    // For 1.5 seconds this adds 10,000,000 and 5,000,000 ticks; for -1.5 both parts are negative.
    return TimeSpan::FromTicks(static_cast<std::int64_t>(whole) * ticksPerUnit) +
           TimeSpan::FromTicks(std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// The 24.0 makes the whole sum a double, so large int arguments cannot overflow.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : TimeSpan(FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromCount(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromCount(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromCount(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromCount(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromCount(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::operator-() const {
    // The lowest 64-bit value has no positive twin, so it is raised by one first.
    return FromTicks(-std::max(ticks, -MAX_TICKS));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
        // Only two spans of the same sign can overflow, so this one's sign tells which end was
        // passed.
        return FromTicks(ticks > 0 ? MAX_TICKS : -MAX_TICKS);
    }
    return FromTicks(sum);
}
