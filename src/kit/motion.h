// Small movements that keep a screen alive. They are decoration, so they run in real time and go on
// behind a pause.
#pragma once

#include "engine/math/vector2.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class Spinning final : public Component {
public:
    explicit Spinning(float degreesPerSecond) : speed(degreesPerSecond) {}
    void OnAnimate() override;

private:
    float speed;
};

/// Swells and shrinks by a share of its natural size, which must be 1.
class Pulsing final : public Component {
public:
    explicit Pulsing(float share = 0.04f, float periodSeconds = 1.4f)
        : amount(share), period(periodSeconds) {}
    void OnAnimate() override;

private:
    float amount;
    float period;
};

/// Floats up and down about wherever it is put, in its parent's units.
class Bobbing final : public Component {
public:
    explicit Bobbing(float reach = 10, float periodSeconds = 3.2f)
        : height(reach), period(periodSeconds) {}
    void OnAnimate() override;

private:
    float height;
    float period;
    float lift = 0;
};

/// Springs from another scale to 1 whenever it is switched on.
class PopIn final : public Component {
public:
    explicit PopIn(float startScale = 0.85f) : from(startScale) {}
    void OnEnable() override;

private:
    float from;
    Tween spring;
};

/// Makes an engine flame's length waver.
class Flickering final : public Component {
public:
    void OnCreate() override;
    void OnAnimate() override;

private:
    Vector2 restScale;
};
