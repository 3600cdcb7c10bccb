/*
 * Moves an enemy bullet that has a speed, and decides by the tag of what it touches how it leaves
 * play. Each way out ends in HitFlore, some after a wait or a hit effect. A bullet with a speed of
 * 0 is not moved here, yet still reacts to overlaps.
 */
#include "enemies/basic/e_bull.h"

#include <cmath>

#include "core/pools/pool_utils.h"
#include "enemies/basic/hits.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"

namespace {

constexpr Vector2 PLAY_LIMITS{8, 14};
constexpr int SHIP10_WEAPON = 9;

bool IsOutOfPlay(Vector2 position) {
    return std::abs(position.x) >= PLAY_LIMITS.x || std::abs(position.y) >= PLAY_LIMITS.y;
}

}  // namespace

void EBull::OnFrame() {
    if (speed == 0) {
        return;
    }
    SceneObject& self = Object();
    self.Translate(self.Up() * (-speed * Time::Delta()));
    // One that was fired from below the catcher would otherwise fall for ever.
    const bool missedCatcher = self.Position().y <= -PLAY_LIMITS.y;
    // The play limits are tested on the parent's local position, not the bullet's own, so a bullet
    // without a parent leaves here only by its height.
    if (missedCatcher || (self.Parent() && IsOutOfPlay(self.Parent()->LocalPosition()))) {
        HitFlore();
    }
}

void EBull::HitFlore() {
    // Only a bullet with a speed goes back to the pool; one without is just switched off and stays
    // with the object that carries it.
    if (speed != 0) {
        PoolUtils::Despawn(Object());
    } else {
        Object().SetActive(false);
    }
}

void EBull::OnOverlapEnter(Collider& other) {
    if (other.HasTag(Tag::PLAYER) || other.HasTag(Tag::DESTROY_ALL)) {
        HitFlore();
    } else if (other.HasTag(Tag::CATCHER)) {
        Start(Linger());
    } else if (other.HasTag(Tag::SHIELD)) {
        Fizzle();
    } else if (other.HasTag(Tag::PLAYER_BULLET)) {
        Intercept(other.Object());
    }
}

Sequence EBull::Linger() {
    if (floorDestroyDelay != 0) {
        co_await Seconds(floorDestroyDelay);
    }
    HitFlore();
}

void EBull::Intercept(const SceneObject& playerBullet) {
    const auto* bullet = playerBullet.Get<BulletController>();
    const int code = bullet ? bullet->GetTypeBullet() : 0;
    // Each kind counts only while its matching weapon is in use; other player bullets leave this
    // one alone.
    if (code == BulletController::NIGHT_MARE && Hits::IsSappingWeapon()) {
        Fizzle();
    } else if (code == BulletController::BULLET_SKILL10 && Hits::WeaponType() == SHIP10_WEAPON) {
        HitFlore();
    }
}

void EBull::Fizzle() {
    PoolUtils::Spawn("EffHitBull8", Object().Position() + Hits::ABOVE);
    HitFlore();
}
