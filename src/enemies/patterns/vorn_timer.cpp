/*
 * Defines the pattern clock's delta, frame count, pause and resume.
 */
#include "enemies/patterns/vorn_timer.h"

// PENDING
float VornTimer::DeltaTime() const {
    return 0;
}

// PENDING
float VornTimer::FrameCount() const {
    return 0;
}

// PENDING
void VornTimer::Pause() {}

// PENDING
void VornTimer::Resume() {}
