/*
 * Finds targets by casting against the ENEMY layer alone, and passes beam damage on to what a ray
 * struck. The three aimed sweeps share one helper and differ only in where they start, while a
 * result of FirstRayHit can go straight into CheckHitRaycast, empty or not.
 */
#include "player/weapons/targeting.h"

#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "kit/layers.h"

namespace {

constexpr LayerMask maskCheck = MaskOf(HitLayer::ENEMY);
constexpr float SWEEP_RADIUS = 7.2f;

// The sideways step is along the world's x axis, though the sweep follows the object's own up
// direction.
SceneObject* Sweep(const SceneObject& from, float sideways) {
    const auto hit = Physics::CircleCast(from.Position() + Vector2(sideways, 0), SWEEP_RADIUS,
                                         from.Up(), Targeting::REACH, maskCheck);
    return hit ? &hit->collider->Object() : nullptr;
}

}  // namespace

SceneObject* Targeting::getDirCenter(const SceneObject& from) {
    return Sweep(from, 0);
}

SceneObject* Targeting::getDirLeft(const SceneObject& from) {
    return Sweep(from, -1);
}

SceneObject* Targeting::getDirRight(const SceneObject& from) {
    return Sweep(from, 1);
}

std::optional<CastHit> Targeting::FirstRayHit(std::initializer_list<Vector2> origins,
                                              Vector2 direction, float length) {
    // Order decides, not distance: a later origin is not tried once one has hit.
    for (const Vector2& origin : origins) {
        if (const auto hit = Physics::RayCast(origin, direction, length, maskCheck)) {
            return hit;
        }
    }
    return std::nullopt;
}

void Targeting::CheckHitRaycast(const std::optional<CastHit>& hit, float dmg) {
    if (!hit) {
        return;
    }
    const SceneObject& struck = hit->collider->Object();
    if (auto* enemy = struck.Get<Enemy>()) {
        enemy->TakeDamageByLazer(dmg, 0);
    }
    if (auto* stone = struck.Get<Stone>()) {
        stone->TakeDamageByLaser(dmg);
    }
}
