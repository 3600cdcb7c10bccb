/*
 * Counts fixed steps and adds up game time at a clamped scale.
 */
#include "engine/scene/time.h"

#include <algorithm>

void Time::SetScale(float value) {
    scale = std::clamp(value, 0.0f, MAX_SCALE);
}

void Time::BeginStep() {
    ++frame;
    delta = scale * STEP_SECONDS;
    now += static_cast<double>(scale) / STEPS_PER_SECOND;
}
