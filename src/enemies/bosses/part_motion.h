// The ways in which a boss's part moves by itself: turning to face the ship, spinning, and the
// small swings that keep it looking alive.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

/// Points its object's down at the ship.
class BossMinimove final : public Component {
public:
    /// Always eases in. Otherwise only turns wider than the threshold do.
    bool useLerp = true;
    /// The share of the remaining turn made in a second, when easing.
    float rotSpeed = 3.5f;
    float nonLerpDegPerSec = 720;
    float lerpSwitchThreshold = 45;
    float speedMult = 1;
    /// Faces straight down instead.
    bool keepStraight = false;
    /// The furthest that it turns from straight down, in degrees.
    float maxTurn = 180;

    void OnFrame() override;

private:
    Ref<SceneObject> player;
};

/// Degrees a second about each axis. A turn about x or y shows as foreshortening.
class tazo_rotate final : public Component {
public:
    float rotate_x = 0;
    float rotate_y = 0;
    float rotate_z = 0;

    void OnFrame() override;

private:
    Vector2 tilt{0, 0};
};

/// Swings its object about the parent's origin. It owns the whole local transform.
class BossIdleMotion final : public Component {
public:
    struct Swing {
        /// Either way from rest.
        float amount = 0;
        float seconds = 1;
    };

    /// In degrees.
    Swing sway;
    /// Along y and along x.
    Swing bob;
    Swing drift;
    /// Shares of the size, and of the width alone.
    Swing pulse;
    Swing flap;
    /// The share of a period by which it trails the other parts.
    float lag = 0;

    void OnFrame() override;

private:
    float ValueOf(Swing swing) const;

    float time = 0;
};
