// Gestures through the engine's real input queue. Each steps the game until it has been taken.
#pragma once

#include "engine/math/vector2.h"

class Driver;

class Finger {
public:
    explicit Finger(Driver& driver) : driver(driver) {}

    void Press(Vector2 pixel) const;
    void Move(Vector2 pixel) const;
    void Release() const;
    void Tap(Vector2 pixel) const;
    void Drag(Vector2 from, Vector2 to, int steps) const;
    void Back() const;

    void AwaitQueuedInput() const;

private:
    Driver& driver;
};
