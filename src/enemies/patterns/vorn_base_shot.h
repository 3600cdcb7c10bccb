// The base of every bullet pattern. `Shot` fires one volley, bullet by bullet; a subclass gives it
// a shape by saying how each bullet flies and how long to wait before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "enemies/patterns/vorn_bullet.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class AudioSource;
class ParticleEmitter;
class VornShotCtrl;

class VornBaseShot : public Component {
public:
    std::string _BulletTemplate;
    /// Bullets in a volley.
    int _BulletNum = 10;
    float _BulletSpeed = 2;
    float _AccelerationSpeed = 0;
    float _AccelerationTurn = 0;
    /// Bullets stand still between the two times, counted from their launch.
    bool _UsePauseAndResume = false;
    float _PauseTime = 0;
    float _ResumeTime = 0;
    /// Builds a volley's bullets ahead of the first shot.
    bool _InitialPooling = true;
    bool _UseAutoRelease = true;
    float _AutoReleaseTime = 10;
    bool hasExplosiveBullet = false;

    /// Where bullets start, when not at the pattern itself.
    Ref<SceneObject> shotOrigin;
    Ref<AudioSource> shotAudio;
    std::string templateMuzzleFlash;
    Ref<SceneObject> muzzleContainer;
    Ref<ParticleEmitter> muzzleFlash;
    /// Raised when a volley ends.
    Signal<> onFinished;

    /// Does nothing but flash while a volley is running.
    virtual void Shot();
    /// Scales the template's speed, so that repeated calls do not compound.
    virtual void SetSpeedMult(float mult);
    bool IsShooting() const { return _Shooting; }
    /// Why it cannot fire as it is set up; empty when it can.
    virtual std::string_view Complaint() const;

    void SetShotCtrl(VornShotCtrl& shotCtrl);
    /// The one that was set, else the nearest among the parents.
    VornShotCtrl* ShotCtrl();

    void OnCreate() override;
    void OnDisable() override { _Shooting = false; }

protected:
    /// Prepares a volley and answers the number of its bullets.
    virtual int BeginVolley() { return _BulletNum; }
    /// Seconds of pattern time; never asked for the first bullet.
    virtual float DelayBefore(int /*index*/) { return 0; }
    /// Asked in order, as each bullet is due. Nothing leaves a gap.
    virtual std::optional<VornFlight> FlightOf(int index) = 0;

    VornFlight Straight(float angle) const { return {.speed = _BulletSpeed, .angle = angle}; }
    float LocalAngle() const;
    VornUtil::AXIS Axis();

private:
    Sequence Volley();
    VornBullet* GetBullet(Vector2 position, float angle, bool forceInstantiate = false);
    void ShotBullet(VornBullet& bullet, VornFlight flight);
    void AutoReleaseBullet(VornBullet& bullet) const;
    void FinishedShot();
    void FillPool();
    void SetUpMuzzleFlash();

    float speedMult = 1;
    std::optional<float> oriBulletSpeed;
    Ref<VornShotCtrl> _ShotCtrl;
    bool _Shooting = false;
};

/// What a pattern aims or homes at.
struct VornTarget {
    bool _SetTargetFromTag = true;
    std::string _TargetTagName = "Player";
    Ref<SceneObject> _TargetTransform;

    /// Looks it up by its tag when it is missing.
    SceneObject* FindTarget();
};
