/*
 * Builds gestures from single injected events and waits after each for the queue to empty, so a
 * press is consumed before the move or release that follows it.
 */
#include "drive/commands/finger.h"

#include "drive/driver.h"
#include "engine/ui/input.h"

void Finger::Press(Vector2 pixel) const {
    // There is one finger: it must leave the glass before it can come down again.
    if (Input::IsPointerHeld()) {
        Release();
    }
    Input::InjectPress(pixel);
    AwaitQueuedInput();
}

void Finger::Move(Vector2 pixel) const {
    Input::InjectMove(pixel);
    AwaitQueuedInput();
}

void Finger::Release() const {
    Input::InjectRelease();
    AwaitQueuedInput();
}

void Finger::Tap(Vector2 pixel) const {
    Press(pixel);
    Release();
}

void Finger::Drag(Vector2 from, Vector2 to, int steps) const {
    Press(from);
    // Counts from 1 because the press already stands at from. With 4 steps the moves reach 0.25,
    // 0.5, 0.75 and 1 of the way.
    for (int step = 1; step <= steps; ++step) {
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Release();
}

void Finger::Back() const {
    Input::InjectBack();
    AwaitQueuedInput();
}

void Finger::AwaitQueuedInput() const {
    driver.StepUntil([] { return !Input::HasQueuedEvents(); });
}
