#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"

namespace {

bool KeepsDirections(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 &&
           transform.xAxis.x == transform.yAxis.y;
}

}  // namespace

void SceneObject::SetLocalPosition(Vector2 position) {
    localPosition = position;
    MarkWorldStale();
}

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

void SceneObject::SetPosition(Vector2 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float SceneObject::Angle() const {
    // The short way is also the exact one: an angle that was set reads back unchanged.
    const bool plain = !parent || KeepsDirections(parent->WorldTransform());
    return Repeat(plain ? localAngle : AngleOf(Up()), 360);
}

void SceneObject::SetAngle(float degrees) {
    if (!parent || KeepsDirections(parent->WorldTransform())) {
        SetLocalAngle(degrees);
        return;
    }
    SetLocalAngle(AngleOf(parent->WorldTransform().Inverse().Direction(Heading(degrees))));
}

Vector2 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

Vector2 SceneObject::Up() const {
    if (!parent || KeepsDirections(parent->WorldTransform())) {
        return localHeading;
    }
    return Normalized(parent->WorldTransform().Direction(localHeading));
}

Vector2 SceneObject::Right() const {
    const Vector2 up = Up();
    return {up.y, -up.x};
}

Vector2 SceneObject::ToLocal(Vector2 worldPoint) const {
    const Affine& transform = WorldTransform();
    if (KeepsDirections(transform)) {
        return (worldPoint - transform.origin) / transform.xAxis.x;
    }
    return transform.Inverse().Point(worldPoint);
}

void SceneObject::MarkWorldStale() {
    // Whatever lies below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) {
        return;
    }
    for (SceneObject* child : children) {
        child->MarkWorldStale();
    }
}

void SceneObject::RefreshWorld() const {
    const Affine local{Vector2{localHeading.y, -localHeading.x} * localScale.x,
                       localHeading * localScale.y, localPosition};
    world = parent ? parent->WorldTransform() * local : local;
    worldIsStale = false;
}
