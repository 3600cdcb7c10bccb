/*
 * Flies one bullet from its launch until its object is switched off. Shot copies the flight, and
 * that copy becomes working state: Move changes its speed and Steer its angle. Each moving frame
 * steers first and then steps along the new up. OnDisable clears the launch flag and the release
 * time, so a reused bullet can be shot again.
 */
#include "enemies/patterns/vorn_bullet.h"

#include <cmath>

#include "enemies/patterns/vorn_object_pool.h"
#include "enemies/patterns/vorn_timer.h"
#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"

void VornBullet::Shot(const VornFlight& launch) {
    if (_Shooting) {
        return;
    }
    _Shooting = true;
    flight = launch;
    timeCount = 0;
    frameCount = 0;
    Object().SetAngle(flight.angle);
    // The first step comes at launch, without waiting for OnFrame, and is not counted in
    // `timeCount`.
    Move(VornTimer::Instance().DeltaTime());
}

void VornBullet::OnFrame() {
    const float seconds = VornTimer::Instance().DeltaTime();
    if (!_Shooting || seconds == 0) {
        return;
    }
    timeCount += seconds;
    // Checked before the pause, so a bullet standing still is released on time too.
    if (releaseTime && timeCount >= *releaseTime) {
        VornObjectPool::ReleasePooledObject(Object());
    } else if (!IsPausing()) {
        Move(seconds);
    }
}

void VornBullet::OnDisable() {
    _Shooting = false;
    releaseTime.reset();
}

bool VornBullet::IsPausing() const {
    // With a pause at 1 and a resume at 3, it stands from 1 up to but not including 3. Move is
    // skipped meanwhile, so acceleration stops as well.
    return flight.pauseAndResume && flight.pauseTime >= 0 && timeCount >= flight.pauseTime &&
           timeCount < flight.resumeTime;
}

void VornBullet::Move(float seconds) {
    Steer(seconds);
    flight.speed += flight.accelSpeed * seconds;
    Vector2 step = Object().Up() * (flight.speed * seconds);
    if (flight.axisMove == VornUtil::AXIS::X_AND_Z) {
        step.y = 0;
    }
    // Its parent is the pool, which stands at the origin.
    Object().SetLocalPosition(Object().LocalPosition() + step);
}

void VornBullet::Steer(float seconds) {
    SceneObject& self = Object();
    // Homing takes precedence over the wave, and both over plain turning; a homing bullet ignores
    // `accelTurn`.
    if (flight.homing) {
        if (flight.homingTarget && flight.homingAngleSpeed > 0) {
            const float wanted = VornUtil::GetAngleFromTwoPosition(&self, flight.homingTarget.Get(),
                                                                   flight.axisMove);
            self.SetAngle(
                MoveTowardsAngle(self.Angle(), wanted, seconds * flight.homingAngleSpeed));
        }
    } else if (flight.wave) {
        // `flight.angle` is the centre line, which `accelTurn` swings round; a range of 40 sways
        // up to 20 degrees either side of it.
        flight.angle += flight.accelTurn * seconds;
        if (flight.waveSpeed > 0 && flight.waveRangeSize > 0) {
            const float swing = std::sin(static_cast<float>(frameCount) * flight.waveSpeed / 100);
            self.SetLocalAngle(flight.angle + flight.waveRangeSize / 2 * swing);
        }
        ++frameCount;
    } else if (flight.accelTurn != 0) {
        self.Rotate(flight.accelTurn * seconds);
    }
}
