// A bullet that bursts after a random time, and the burst, which fires a pattern of its own from
// where the bullet was.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/component.h"

class AudioSource;
class ParticleEmitter;
class VornBaseShot;
class VornShotCtrl;
class ZelEBullExplosion;

class ZelEBull final : public Component {
public:
    /// The least and most game seconds before the burst; with a 0 it never comes.
    std::array<float, 2> explodeDelayRange{};
    /// Its root carries a `ZelEBullExplosion`.
    std::string templateExplosion;
    /// That of the pattern that launched it, handed on to the burst.
    float speedMult = 1;

    void Explode();
    void Destroy();

    void OnEnable() override;

private:
    Sequence ExplodeAfter(float seconds);

    /// Kept for all of this bullet's lives.
    Ref<ZelEBullExplosion> explosion;
};

class ZelEBullExplosion final : public Component {
public:
    /// Each burst of one id is turned this much further than the last, for the whole run.
    float explosionRotateStep = 0;
    std::string explosionId;
    Ref<ParticleEmitter> ps;
    Ref<AudioSource> aSrc;
    /// What it fires; the controller takes precedence.
    Ref<VornShotCtrl> ctrl;
    Ref<VornBaseShot> shot;
    /// Must cover the volley, which ends when the burst is switched off.
    float disableDelay = 0;
    Ref<ZelEBull> owner;

    void Explode();

private:
    void Turn();
    void Fire();
    Sequence DisableLater();

    static inline std::map<std::string, float> currentRotation;

    float shotOriSpeed = 0;
};
