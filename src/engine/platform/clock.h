// The device's clocks and time zone. They are the machine's own until Simulate is called; from then
// on they move only as the engine steps, so that one script always gives one run.
#pragma once

#include "engine/platform/date_time.h"

class Clock {
public:
    // The device clock, which the user can set.
    static DateTime Now();
    static DateTime UtcNow();

    // Seconds since the run began, on a clock that nobody can set and that never goes back.
    static double MonotonicSeconds();

    // The local date by that clock: the device's date when the run began, plus the time since.
    static DateTime MonotonicNow();

    // How far local time is ahead of UTC at that instant.
    static TimeSpan UtcOffsetAt(DateTime utc);

    // Restarts all clocks at this instant, in a time zone with a fixed offset.
    static void Simulate(DateTime utc, TimeSpan utcOffset = {});
    static void UseRealTime();

    // The rest only move a simulated clock.

    // Lets time pass on every clock. The engine calls it once a step.
    static void Advance(double seconds);

    // Puts every date at this instant, as if the game had been asleep until then.
    static void JumpTo(DateTime utc);

    // Changes the device clock alone, as a user would in the system's settings.
    static void SetDeviceClock(DateTime utc);
};
