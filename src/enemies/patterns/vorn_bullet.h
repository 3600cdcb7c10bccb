// A bullet of a pattern. Once shot it moves itself, on the pattern clock, until it is switched off.
#pragma once

#include "enemies/patterns/vorn_util.h"
#include "engine/scene/component.h"

class ZelEBull;

/// How one bullet flies. Rates are per second and angles in degrees.
struct VornFlight {
    float speed = 0;
    float angle = 0;
    float accelSpeed = 0;
    float accelTurn = 0;
    bool homing = false;
    Ref<SceneObject> homingTarget;
    float homingAngleSpeed = 0;
    bool wave = false;
    float waveSpeed = 0;
    float waveRangeSize = 0;
    bool pauseAndResume = false;
    float pauseTime = 0;
    float resumeTime = 0;
    VornUtil::AXIS axisMove = VornUtil::AXIS::X_AND_Y;
};

class VornBullet : public Component {
public:
    Ref<ZelEBull> explosiveBullet;

    /// Ignored while it is already in flight.
    void Shot(const VornFlight& flight);
    bool IsShooting() const { return _Shooting; }

private:
    bool _Shooting = false;
};
