/*
 * Answers every time query from one of two sources: the system's clocks, or, while `simulation` is
 * set, its start plus the seconds it has been advanced. Monotonic dates are a fixed start plus
 * elapsed seconds, so a change to the device clock does not move them.
 */
#include "engine/platform/clock.h"

#include <ctime>
#include <optional>

namespace {

TimeSpan Read(clockid_t clock) {
    constexpr long NANOSECONDS_PER_TICK = 100;
    timespec now{};
    clock_gettime(clock, &now);
    return TimeSpan::FromTicks(now.tv_sec * TimeSpan::TICKS_PER_SECOND +
                               now.tv_nsec / NANOSECONDS_PER_TICK);
}

DateTime RealUtcNow() {
    return DateTime::FromEpochMilliseconds(0) + Read(CLOCK_REALTIME);
}

struct RealStart {
    DateTime utc = RealUtcNow();
    // Unlike CLOCK_MONOTONIC, this one goes on while the machine sleeps.
    TimeSpan sinceBoot = Read(CLOCK_BOOTTIME);
};

const RealStart& Start() {
    static const RealStart start;
    return start;
}

struct Simulation {
    DateTime startUtc;
    TimeSpan utcOffset;
    TimeSpan deviceClockError;
    // Kept in seconds: a step is not a whole number of ticks, and sixty must make one second.
    double elapsedSeconds = 0;
};

constinit std::optional<Simulation> simulation;

DateTime MonotonicUtcNow() {
    const DateTime start = simulation ? simulation->startUtc : Start().utc;
    return start.AddSeconds(Clock::MonotonicSeconds());
}

}  // namespace

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::UtcNow() {
    return simulation ? MonotonicUtcNow() + simulation->deviceClockError : RealUtcNow();
}

double Clock::MonotonicSeconds() {
    if (simulation) {
        return simulation->elapsedSeconds;
    }
    // Start() must come before the clock is read: the first call takes its own reading there, and
    // the other order would make the first result slightly negative.
    const TimeSpan start = Start().sinceBoot;
    return (Read(CLOCK_BOOTTIME) - start).TotalSeconds();
}

DateTime Clock::MonotonicNow() {
    return MonotonicUtcNow().ToLocalTime();
}

TimeSpan Clock::UtcOffsetAt(DateTime utc) {
    if (simulation) {
        return simulation->utcOffset;
    }
    const std::time_t instant = utc.ToEpochMilliseconds() / 1000;
    std::tm local{};
    if (!localtime_r(&instant, &local)) {
        return {};
    }
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

void Clock::Simulate(DateTime utc, TimeSpan utcOffset) {
    simulation = Simulation{utc.WithKind(DateTimeKind::Utc), utcOffset};
}

void Clock::UseRealTime() {
    simulation.reset();
}

void Clock::Advance(double seconds) {
    // Zero, negative and not-a-number steps are all ignored, so simulated time cannot run back.
    if (simulation && seconds > 0) {
        simulation->elapsedSeconds += seconds;
    }
}

void Clock::JumpTo(DateTime utc) {
    if (simulation) {
        // Moves the start and not the elapsed seconds, so MonotonicSeconds does not jump. With a
        // start of 12:00 and 60 seconds gone, a jump to 13:00 makes the start 12:59.
        simulation->startUtc += utc - MonotonicUtcNow();
        simulation->deviceClockError = {};
    }
}

void Clock::SetDeviceClock(DateTime utc) {
    if (simulation) {
        // Kept as a difference, so the device clock goes on ticking with the simulation after it
        // is set.
        simulation->deviceClockError = utc - MonotonicUtcNow();
    }
}
