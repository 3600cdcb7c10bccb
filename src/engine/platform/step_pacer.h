// Turns the passing of real time into whole steps of a fixed length, whatever the display's rate.
// After a stall the lost time is dropped rather than played back at speed.
#pragma once

#include <algorithm>

class StepPacer {
public:
    static constexpr int MAX_STEPS_AT_ONCE = 6;

    StepPacer(int stepsPerSecond, double nowSeconds) : rate(stepsPerSecond), lastTime(nowSeconds) {}

    int TakeDueSteps(double nowSeconds) {
        owed = std::min(owed + (nowSeconds - lastTime) * rate, double{MAX_STEPS_AT_ONCE});
        lastTime = nowSeconds;
        const int steps = owed < EARLIEST ? 0 : std::max(1, static_cast<int>(owed));
        owed -= steps;
        return steps;
    }

    double SecondsToNextStep() const { return std::max(0.0, (EARLIEST - owed) / rate); }

private:
    // A step may run half a step early. Without that slack, jitter on a display of the same rate
    // would give some pictures no step and others two.
    static constexpr double EARLIEST = 0.5;

    double rate;
    double lastTime;
    double owed = 0;
};
