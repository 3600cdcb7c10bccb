#include "drive/commands/pilot/lookout.h"

#include <glm/common.hpp>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace {

constexpr float SIGHT_RADIUS = 10;
/// Anything that seems older or faster than this is a pooled object in a new life.
constexpr double TRACK_SECONDS = 0.15;
constexpr float FASTEST = 30;

constexpr LayerMask GOALS = MaskOf(HitLayer::ENEMY) | MaskOf(HitLayer::PICKUP);
constexpr LayerMask DANGERS =
    MaskOf(HitLayer::ENEMY_SHOT) | MaskOf(HitLayer::OBSTACLE) | MaskOf(HitLayer::TRAP);

}  // namespace

float Sighting::GapTo(Vector2 point, float seconds) const {
    const Vector2 offset = point - centre - velocity * seconds;
    const Vector2 along{glm::dot(offset, axis), offset.y * axis.x - offset.x * axis.y};
    return Length(glm::max(glm::abs(along) - half, Vector2())) - radius;
}

Sighting Lookout::Sight(Collider& collider, double now) {
    const Rect bounds = collider.WorldBounds();
    Sighting sighting{.shape = collider, .centre = bounds.Centre()};
    switch (collider.shape.kind) {
        case Shape::Kind::Circle:
            sighting.radius = bounds.Size().x / 2;
            break;
        case Shape::Kind::Box:
            sighting.axis = collider.Object().Right();
            sighting.half = glm::abs(collider.shape.size * collider.Object().WorldScale()) / 2.0f;
            break;
        case Shape::Kind::Polygon:
            sighting.half = bounds.Size() / 2.0f;
            break;
    }

    Track& track = tracks[&collider];
    const double age = now - track.time;
    if (age > 0 && age < TRACK_SECONDS) {
        const Vector2 velocity = (sighting.centre - track.centre) / static_cast<float>(age);
        sighting.velocity = Length(velocity) < FASTEST ? velocity : Vector2();
    }
    track = {sighting.centre, now};
    return sighting;
}

View Lookout::Look(bool mindsThreats) {
    View view{.time = Time::PreciseNow()};
    const Rect screen = Camera::View();
    const LayerMask layers = mindsThreats ? GOALS | DANGERS : GOALS;
    for (Collider* collider : Physics::OverlapCircle({}, SIGHT_RADIUS, layers)) {
        const Sighting sighting = Sight(*collider, view.time);
        const SceneObject& object = collider->Object();
        if (!collider->WorldBounds().Overlaps(screen)) {
            continue;
        }
        if (object.layer == HitLayer::PICKUP) {
            view.pickups.push_back(sighting);
            continue;
        }
        if (object.layer == HitLayer::ENEMY) {
            view.targets.push_back(sighting);
        }
        if (mindsThreats && (object.HasTag(Tag::HOSTILE) || object.layer == HitLayer::TRAP)) {
            view.threats.push_back(sighting);
        }
    }
    return view;
}
