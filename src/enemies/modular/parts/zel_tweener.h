// Small ready-made tweens that a module plays when it wakes, or a spawner at each spawn.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class ZelTweener : public Component {
public:
    float duration = 1;

    /// `reset` first goes back to where it started.
    virtual void PlayForward(bool /*reset*/) {}
};

class ZelTweenPosition final : public ZelTweener {
public:
    /// There and back.
    bool isPingPong = false;
    /// A local position.
    Vector2 to{0, 0};
    float delay = 0;

    void PlayForward(bool reset) override;

private:
    Vector2 from{0, 0};
    bool isFromSet = false;
    Tween twn;
};
