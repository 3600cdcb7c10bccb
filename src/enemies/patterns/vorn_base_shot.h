// The base of every bullet pattern. `Shot` fires one volley; a subclass decides its shape and draws
// on this class for its bullets.
#pragma once

#include <string>

#include "enemies/patterns/vorn_bullet.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class AudioSource;
class VornBullet;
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
    /// Raised when a volley ends.
    Signal<> onFinished;

    /// An override calls this one first, for the muzzle flash.
    virtual void Shot();
    /// Scales the template's speed, so that repeated calls do not compound.
    virtual void SetSpeedMult(float mult);
    bool IsShooting() const { return _Shooting; }

    void SetShotCtrl(VornShotCtrl& shotCtrl);
    /// The one that was set, else the nearest among the parents.
    VornShotCtrl* ShotCtrl();

protected:
    VornBullet* GetBullet(Vector2 position, float angle, bool forceInstantiate = false);
    /// Fills in the pattern's acceleration, pause and axis, and launches.
    void ShotBullet(VornBullet& bullet, VornFlight flight);
    void AutoReleaseBullet(SceneObject& bullet);
    void FinishedShot();

    float speedMult = 1;
    bool _Shooting = false;
};
