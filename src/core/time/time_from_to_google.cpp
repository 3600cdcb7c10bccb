/*
 * Chooses between the monotonic clock and the device clock by measuring the first against network
 * time. An undecided profile starts a query on the first frame; a reply with a date leads to
 * Decide, which stores both the choice and the measured lead over UTC. Later instances read the
 * stored choice and send no request.
 */
#include "core/time/time_from_to_google.h"

#include "core/debug/trel_debug.h"
#include "core/profile/stored.h"
#include "core/time/network_time.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"

namespace {

// These numbers are saved in the profile, so their values must keep their meaning.
enum Decision { UNDECIDED = 0, TRUST_MONOTONIC = 1, USE_DEVICE = 2 };

constexpr StoredInt DECISION{"IsUsingUbiasedTime", UNDECIDED};
// The local offset from UTC plus the clock's error, as measured at the decision.
constexpr StoredFloat SECONDS_AHEAD_OF_UTC{"DefferTimeGoogleVsUnbiasedTime"};

constexpr double TOLERANCE_SECONDS = 60;

// The monotonic clock gives local time, so the device's current UTC offset is taken off.
DateTime MonotonicUtc() {
    return (Clock::MonotonicNow() - Clock::UtcOffsetAt(Clock::UtcNow()))
        .WithKind(DateTimeKind::Utc);
}

void Report(std::string_view label, DateTime time) {
    TrelDebug::LogMessage(time.Format("yyyy/M/d/H/m") + "/ time Google");
    Log::Info("{} {}", label, time.ToIso());
}

}  // namespace

void TimeFromToGoogle::OnFirstFrame() {
    const int decision = DECISION.Get();
    if (decision == UNDECIDED) {
        // If the query brings no date, nothing is stored and the next instance to start asks
        // again. Meanwhile Now() keeps to the monotonic clock.
        Start(QueryNetworkTime());
        return;
    }
    isUsingUnbiasedTime = decision == TRUST_MONOTONIC;
}

DateTime TimeFromToGoogle::Now() const {
    return isUsingUnbiasedTime ? Clock::MonotonicNow() : Clock::Now();
}

DateTime TimeFromToGoogle::UtcNow() const {
    const float secondsAhead = SECONDS_AHEAD_OF_UTC.Get();
    // Zero is taken as not measured, and the device's UTC offset is used instead.
    if (secondsAhead == 0) {
        return MonotonicUtc();
    }
    return Clock::MonotonicNow().AddSeconds(-secondsAhead).WithKind(DateTimeKind::Utc);
}

DateTime TimeFromToGoogle::TimeGoogle() const {
    if (!hasTimeGoogle) {
        return Clock::UtcNow();
    }
    // Monotonic seconds since the reading move the network time forward, so changing the device
    // clock does not affect it.
    return GoogleTimeGMT.AddSeconds(Clock::MonotonicSeconds() - readAtSeconds);
}

Sequence TimeFromToGoogle::QueryNetworkTime() {
    const HttpRequest request = RequestNetworkTime();
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const std::optional<DateTime> networkTime = NetworkTimeOf(request);
    hasTimeGoogle = networkTime.has_value();
    if (networkTime) {
        GoogleTimeGMT = *networkTime;
        readAtSeconds = Clock::MonotonicSeconds();
        Decide();
    }
}

void TimeFromToGoogle::Decide() {
    // Local time minus UTC, so it holds the zone as well: at UTC+7 with a clock 5 seconds fast it
    // is 25205.
    const auto ahead = static_cast<float>((Clock::MonotonicNow() - GoogleTimeGMT).TotalSeconds());
    Log::Info("{}", ahead);
    SECONDS_AHEAD_OF_UTC.Set(ahead);

    const DateTime monotonic = MonotonicUtc();
    Report("time unbiasedTime", monotonic);
    Report("time google", GoogleTimeGMT);
    // Compares UTC with UTC, so the zone does not count here. A gap of exactly 60 seconds in
    // either direction still passes.
    isUsingUnbiasedTime = (monotonic - GoogleTimeGMT).Abs().TotalSeconds() <= TOLERANCE_SECONDS;
    DECISION.Set(isUsingUnbiasedTime ? TRUST_MONOTONIC : USE_DEVICE);
    TrelDebug::LogMessage(isUsingUnbiasedTime ? " Sử dụng BIOS Time" : "Không sử dụng BIOS Time");
}
