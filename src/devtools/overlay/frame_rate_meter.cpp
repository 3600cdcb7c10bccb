/*
 * Averages frames over a period of real time, starting afresh whenever it is enabled.
 */
#include "devtools/overlay/frame_rate_meter.h"

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "engine/ui/text.h"

void FrameRateMeter::OnEnable() {
    periodStart = Clock::MonotonicSeconds();
    steps = 0;
}

void FrameRateMeter::OnFrame() {
    ++steps;
    const double now = Clock::MonotonicSeconds();
    const double elapsed = now - periodStart;
    if (elapsed < PERIOD_SECONDS) {
        return;
    }
    // Divides by the time that really passed: 30 steps in 0.6 s show 50 FPS, not 60.
    label->SetText(fmt::format("{:.0f} FPS", steps / elapsed));
    periodStart = now;
    steps = 0;
}
