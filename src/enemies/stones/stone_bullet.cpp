/*
 * Takes a thrown rock through its throw, its wait and its fall, and settles what it touches.
 * StartMove tweens it into place while a clock runs from OnEnable; when that is up, OnFrame picks
 * a target and closes in on it until an overlap returns the rock to the pool.
 */
#include "enemies/stones/stone_bullet.h"

#include "core/pools/pool_utils.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace {

constexpr float THROW_SECONDS = 0.5f;
constexpr float HANG_SECONDS = 2;
constexpr float GLIDE_SECONDS = 1.6f;
constexpr float TARGET_REACH = 5;
constexpr float TARGET_HEIGHT = -9;

}  // namespace

void StoneBullet::StartMove(Vector2 pos) {
    Tween::Move(Object(), pos, THROW_SECONDS);
}

void StoneBullet::OnEnable() {
    timeWait = 0;
    target.reset();
}

void StoneBullet::OnFrame() {
    timeWait += Time::Delta();
    // The throw counts too: thrown as soon as it is enabled, the rock hangs for about 1.5 seconds.
    if (!target && timeWait >= HANG_SECONDS) {
        target = {Random::Float(-TARGET_REACH, TARGET_REACH), TARGET_HEIGHT};
    }
    if (target) {
        // Each step is the first of a fresh glide, so it slows and never quite arrives: the catcher
        // has to lie above the target.
        const float share = Eased(Ease::OutQuad, Time::Delta() / GLIDE_SECONDS);
        // At 60 frames a second the share is about 0.02 of the distance left.
        Object().SetPosition(Lerp(Object().Position(), *target, share));
    }
}

void StoneBullet::OnOverlapEnter(Collider& other) {
    if (other.HasTag(Tag::CATCHER) || other.HasTag(Tag::DESTROY_ALL)) {
        PoolUtils::Despawn(Object());
    } else if (other.HasTag(Tag::SHIELD)) {
        PoolUtils::Despawn(Object());
        PoolUtils::Spawn("EffHitBull8", Object().Position());
    } else if (other.HasTag(Tag::PLAYER_BULLET)) {
        PoolUtils::Despawn(other.Object());
        PoolUtils::Spawn("EffBossHit", Object().Position());
    }
}
