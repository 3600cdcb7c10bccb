/*
 * Derives the cached world transform from the local position, heading and scale, and converts
 * angles between world and local. Setters only mark things stale; the next read recomputes. Under
 * a parent that keeps directions, angles bypass the matrix.
 */
#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"

void SceneObject::SetLocalScale(Vector2 scale) {
    localScale = scale;
    MarkWorldStale();
}

void SceneObject::SetLocalAngle(float degrees) {
    if (degrees == localAngle) {
        return;
    }
    localAngle = degrees;
    localHeading = Heading(degrees);
    MarkWorldStale();
}

float SceneObject::Angle() const {
    // The short way is also the exact one: an angle that was set reads back unchanged.
    const bool plain = !parent || KeepsDirections(parent->WorldTransform());
    // A local angle of -90 reads back as 270.
    return Repeat(plain ? localAngle : AngleOf(Up()), 360);
}

void SceneObject::SetAngle(float degrees) {
    if (!parent || KeepsDirections(parent->WorldTransform())) {
        SetLocalAngle(degrees);
        return;
    }
    // Under a turned, stretched or mirrored parent angles do not simply subtract, so the direction
    // itself is taken back into the parent's space.
    SetLocalAngle(AngleOf(parent->WorldTransform().Inverse().Direction(Heading(degrees))));
}

Vector2 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vector2 SceneObject::TurnedUp() const {
    return Normalized(parent->WorldTransform().Direction(localHeading));
}

Vector2 SceneObject::Right() const {
    const Vector2 up = Up();
    return {up.y, -up.x};
}

Vector2 SceneObject::ToLocalTurned(Vector2 worldPoint) const {
    return WorldTransform().Inverse().Point(worldPoint);
}

void SceneObject::MarkChildrenStale() {
    for (SceneObject* child : children) {
        child->MarkWorldStale();
    }
}

void SceneObject::RefreshWorld() const {
    const Affine local{Vector2{localHeading.y, -localHeading.x} * localScale.x,
                       localHeading * localScale.y, localPosition};
    // Asking the parent refreshes it first if needed, so a fresh object never has a stale parent.
    world = parent ? parent->WorldTransform() * local : local;
    worldIsStale = false;
}
