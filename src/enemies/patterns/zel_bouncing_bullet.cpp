/*
 * Bounces a bullet off walls by looking ahead. Each frame casts a ray, stores the hit point with
 * the reflected heading, and turns once the bullet is near that point or moving away from it. A
 * stored point of {0, 0} means no bounce is pending.
 */
#include "enemies/patterns/zel_bouncing_bullet.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

void ZelBouncingBullet::Init() {
    lastHitPoint = {0, 0};
    lastResult = {0, 0};
    lastDistance = 0;
    curBounceCooldown = -1;
}

void ZelBouncingBullet::OnFrame() {
    if (curBounceCooldown > 0) {
        curBounceCooldown -= Time::Delta();
        return;
    }
    CastRay();
    CheckBounce();
}

void ZelBouncingBullet::CastRay() {
    const Vector2 heading = Object().Up();
    const auto hit = Physics::RayCast(Object().Position(), heading, rayLength, layer);
    // A bullet that stepped into the wall hits it on the way out too, and would turn back in.
    if (!hit || hit->distance == 0) {
        return;
    }
    const SceneObject& wall = hit->collider->Object();
    if (nameFilter.empty() || wall.name == nameFilter) {
        lastHitPoint = hit->point;
        // The wall's right serves as its normal, so a wall must be turned with its x axis across
        // the surface.
        lastResult = glm::reflect(heading, wall.Right());
    }
}

void ZelBouncingBullet::CheckBounce() {
    if (lastHitPoint == Vector2{0, 0}) {
        return;
    }
    const float distance = Distance(Object().Position(), lastHitPoint);
    // Catches a bullet that steps past `bounceDistance` within one frame.
    const bool hasPassed = lastDistance > 0 && distance > lastDistance;
    if (distance <= bounceDistance || hasPassed) {
        Bounce(lastResult);
    } else {
        lastDistance = distance;
    }
}

void ZelBouncingBullet::Bounce(Vector2 direction) {
    Object().SetAngle(AngleOf(direction));
    // Init resets the cooldown to -1, so the new one is set after it.
    Init();
    curBounceCooldown = bounceCooldown;
}
