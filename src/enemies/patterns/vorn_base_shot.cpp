/*
 * Runs a volley as a sequence. Shot checks the setup and starts Volley, which takes the count from
 * BeginVolley, then for each bullet waits, asks the subclass for a flight, fetches a pooled bullet
 * and launches it with the pattern's shared settings added. `_Shooting` holds from the start of
 * Volley until FinishedShot or a disable, and keeps a second volley from starting meanwhile.
 */
#include "enemies/patterns/vorn_base_shot.h"

#include "enemies/patterns/vorn_object_pool.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/zel_e_bull.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/log.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"

void VornBaseShot::OnCreate() {
    if (_InitialPooling) {
        FillPool();
    }
    if (!muzzleFlash && !templateMuzzleFlash.empty()) {
        SetUpMuzzleFlash();
    }
}

void VornBaseShot::Shot() {
    if (muzzleFlash) {
        muzzleFlash->Play();
    }
    if (const std::string_view complaint = Complaint(); !complaint.empty()) {
        Log::Write(Log::Level::Warn, complaint);
    } else if (!_Shooting) {
        Start(Volley());
    }
}

void VornBaseShot::SetSpeedMult(float mult) {
    // The first call stores the unscaled speed and later ones scale from it: speed 2 with
    // multipliers 1.5 and then 2 gives 3 and then 4. A `_BulletSpeed` set by hand after the first
    // call is overwritten by the next.
    oriBulletSpeed = oriBulletSpeed.value_or(_BulletSpeed);
    _BulletSpeed = *oriBulletSpeed * mult;
    speedMult = mult;
}

std::string_view VornBaseShot::Complaint() const {
    return _BulletNum > 0 && _BulletSpeed > 0
               ? ""
               : "Cannot shot because BulletNum or BulletSpeed is not set.";
}

void VornBaseShot::SetShotCtrl(VornShotCtrl& shotCtrl) {
    _ShotCtrl = shotCtrl;
}

VornShotCtrl* VornBaseShot::ShotCtrl() {
    // A gun found among the parents is kept; a search that finds none is repeated on the next
    // call.
    if (!_ShotCtrl) {
        _ShotCtrl = Object().GetInParents<VornShotCtrl>();
    }
    return _ShotCtrl.Get();
}

float VornBaseShot::LocalAngle() const {
    return Object().Angle();
}

VornUtil::AXIS VornBaseShot::Axis() {
    const VornShotCtrl* ctrl = ShotCtrl();
    return ctrl ? ctrl->_AxisMove : VornUtil::AXIS::X_AND_Y;
}

Sequence VornBaseShot::Volley() {
    _Shooting = true;
    // Read once, so changing `_BulletNum` during a volley does not change how many bullets this
    // loop asks for.
    const int count = BeginVolley();
    for (int index = 0; index < count; ++index) {
        // A delay of 0 must skip the wait altogether: WaitForSeconds takes at least a frame, which
        // would pull apart bullets meant to leave together.
        if (const float delay = index > 0 ? DelayBefore(index) : 0; delay > 0) {
            co_await VornUtil::WaitForSeconds(delay);
        }
        const std::optional<VornFlight> flight = FlightOf(index);
        // The pause before a skipped bullet has already passed, so the gap keeps its place in the
        // rhythm.
        if (!flight) {
            continue;
        }
        VornBullet* bullet = GetBullet(Object().Position(), flight->angle);
        // Ends the volley early, but FinishedShot still runs, so the pattern can fire again.
        if (!bullet) {
            break;
        }
        ShotBullet(*bullet, *flight);
        AutoReleaseBullet(*bullet);
    }
    FinishedShot();
}

VornBullet* VornBaseShot::GetBullet(Vector2 position, float angle, bool forceInstantiate) {
    if (_BulletTemplate.empty()) {
        Log::Warn("Cannot generate a bullet because BulletTemplate is not set.");
        return nullptr;
    }
    SceneObject* object = VornObjectPool::Instance().GetPooledObject(_BulletTemplate, position,
                                                                     angle, forceInstantiate);
    if (!object) {
        return nullptr;
    }
    auto& bullet = object->GetOrAdd<VornBullet>();
    // Looked up while the link is empty and then kept on the bullet, which carries it through
    // later trips from the pool.
    if (hasExplosiveBullet && !bullet.explosiveBullet) {
        bullet.explosiveBullet = object->Get<ZelEBull>();
    }
    return &bullet;
}

void VornBaseShot::ShotBullet(VornBullet& bullet, VornFlight flight) {
    // Has to come before `bullet.Shot`, which already takes the first step; placing the bullet
    // afterwards would undo it.
    if (shotOrigin) {
        bullet.Object().SetPosition(shotOrigin->Position());
    }
    if (bullet.explosiveBullet) {
        bullet.explosiveBullet->speedMult = speedMult;
    }
    // These replace whatever the subclass put in the same fields. Speed, angle, homing and wave
    // stay as FlightOf gave them.
    flight.accelSpeed = _AccelerationSpeed;
    flight.accelTurn = _AccelerationTurn;
    flight.pauseAndResume = _UsePauseAndResume;
    flight.pauseTime = _PauseTime;
    flight.resumeTime = _ResumeTime;
    flight.axisMove = Axis();
    bullet.Shot(flight);
    if (shotAudio) {
        shotAudio->Play();
    }
}

void VornBaseShot::AutoReleaseBullet(VornBullet& bullet) const {
    // A negative time means no release; 0 releases on the bullet's first frame in which the
    // pattern clock moves.
    if (_UseAutoRelease && _AutoReleaseTime >= 0) {
        bullet.ReleaseAfter(_AutoReleaseTime);
    }
}

void VornBaseShot::FinishedShot() {
    // `_Shooting` is still set during the raise, so a Shot called from within it flashes but
    // starts no volley.
    onFinished.Raise();
    _Shooting = false;
}

void VornBaseShot::FillPool() {
    for (int i = 0; i < _BulletNum; ++i) {
        // Forced, because each bullet is switched off again at once: an ordinary request would
        // find that same one free, and the pool would not grow to a full volley.
        VornBullet* bullet = GetBullet({0, 0}, 0, true);
        if (!bullet) {
            return;
        }
        VornObjectPool::ReleasePooledObject(bullet->Object());
    }
}

void VornBaseShot::SetUpMuzzleFlash() {
    SceneObject* parent = muzzleContainer ? muzzleContainer.Get() : &Object();
    SceneObject* flash = Templates::Build(templateMuzzleFlash, parent);
    if (!flash) {
        return;
    }
    // Done before the flash is switched on, or activating it would set it off; Shot is what plays
    // it.
    for (ParticleEmitter* emitter : flash->GetAllInChildren<ParticleEmitter>()) {
        emitter->playOnEnable = false;
    }
    muzzleFlash = flash->GetInChildren<ParticleEmitter>();
    flash->SetActive(true);
}

SceneObject* VornTarget::FindTarget() {
    // A target stays until its reference empties; while none is found, the tag is looked up again
    // on each call.
    if (!_TargetTransform && _SetTargetFromTag) {
        _TargetTransform = VornUtil::GetTransformFromTagName(_TargetTagName);
    }
    return _TargetTransform.Get();
}
