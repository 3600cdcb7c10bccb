// A bullet of a pattern. Once shot it moves itself, on the pattern clock, until it is switched off.
// It flies along its object's up, so turning the object steers it.
#pragma once

#include <optional>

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
    /// Hundredths of a radian a frame: the wave follows frames, not seconds.
    float waveSpeed = 0;
    float waveRangeSize = 0;
    bool pauseAndResume = false;
    float pauseTime = 0;
    float resumeTime = 0;
    VornUtil::AXIS axisMove = VornUtil::AXIS::X_AND_Y;
};

class VornBullet final : public Component {
public:
    Ref<ZelEBull> explosiveBullet;

    /// Ignored while it is already in flight.
    void Shot(const VornFlight& launch);
    /// Switches it off that many seconds of pattern time into this flight.
    void ReleaseAfter(float seconds) { releaseTime = seconds; }
    bool IsShooting() const { return _Shooting; }

    void OnFrame() override;
    void OnDisable() override;

private:
    bool IsPausing() const;
    void Move(float seconds);
    void Steer(float seconds);

    bool _Shooting = false;
    float timeCount = 0;
    int frameCount = 0;
    std::optional<float> releaseTime;
    VornFlight flight;
};
