/*
 * Runs a bullet that goes off after a random delay or on demand, and the burst that outlives it.
 * The bullet keeps one burst object and, each time it explodes, moves that object to its own
 * place, starts it and switches itself off. The burst turns, fires, plays its sound and particles,
 * then switches itself off in turn.
 */
#include "enemies/patterns/zel_e_bull.h"

#include "core/pools/pool_utils.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_object_pool.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/render/particle_emitter.h"

void ZelEBull::OnEnable() {
    const auto [least, most] = explodeDelayRange;
    if (least > 0 && most > 0 && !templateExplosion.empty()) {
        Start(ExplodeAfter(Random::Float(least, most)));
    }
}

Sequence ZelEBull::ExplodeAfter(float seconds) {
    co_await Seconds(seconds);
    Explode();
}

void ZelEBull::Explode() {
    if (!explosion && !templateExplosion.empty()) {
        explosion = PoolUtils::Spawn<ZelEBullExplosion>(templateExplosion, Object().Position());
    }
    if (explosion) {
        SceneObject& burst = explosion->Object();
        explosion->owner = this;
        // The kept burst may still be firing from the last life, so it is switched off before it
        // is moved.
        burst.SetActive(false);
        burst.SetParent(&VornObjectPool::Instance().Object());
        burst.SetPosition(Object().Position());
        burst.SetAngle(Object().Angle());
        burst.SetActive(true);
        explosion->Explode();
    }
    Destroy();
}

void ZelEBull::Destroy() {
    Object().SetActive(false);
}

void ZelEBullExplosion::Explode() {
    Turn();
    Fire();
    if (aSrc) {
        aSrc->Play();
    }
    if (ps) {
        ps->Play();
    }
    Start(DisableLater());
}

void ZelEBullExplosion::Turn() {
    if (explosionRotateStep == 0 || explosionId.empty()) {
        return;
    }
    // The first burst of an id fires at 0. With a step of 15 the next ones fire at 15, 30 and so
    // on.
    const auto [entry, isFirst] = currentRotation.try_emplace(explosionId, 0);
    if (!isFirst) {
        entry->second += explosionRotateStep;
    }
    Object().SetAngle(entry->second);
}

void ZelEBullExplosion::Fire() {
    if (ctrl) {
        ctrl->StartShotRoutine();
    } else if (shot) {
        // Read once, before the first scaling. A reused burst would otherwise compound it: 4 at a
        // multiplier of 1.5 would give 6, then 9.
        if (shotOriSpeed == 0) {
            shotOriSpeed = shot->_BulletSpeed;
        }
        shot->_BulletSpeed = shotOriSpeed * (owner ? owner->speedMult : 1);
        shot->Shot();
    }
}

Sequence ZelEBullExplosion::DisableLater() {
    if (disableDelay > 0) {
        co_await Seconds(disableDelay);
    }
    Object().SetActive(false);
}
