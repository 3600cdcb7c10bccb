/*
 * Turns the colliders around the origin into sightings, rounded boxes with an estimated velocity.
 * Look queries physics and passes what it finds through Sight, which compares each centre with the
 * one kept in the tracks map. Those on screen are then sorted into pickups, targets and threats. A
 * boss's warning lines are added last, because the boss is looked up in the finished list of
 * targets. Speeds depend on frequent looks: a shape counts as still until it has been seen twice
 * within TRACK_SECONDS.
 */
#include "drive/commands/pilot/lookout.h"

#include <glm/common.hpp>

#include "enemies/basic/enemy.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace {

constexpr float SIGHT_RADIUS = 10;
/// Anything that seems older or faster than this is a pooled object in a new life.
constexpr double TRACK_SECONDS = 0.15;
constexpr float FASTEST = 30;
constexpr float BEAM_HALF_WIDTH = 0.2f;

constexpr LayerMask GOALS = MaskOf(HitLayer::ENEMY) | MaskOf(HitLayer::PICKUP);
constexpr LayerMask DANGERS =
    MaskOf(HitLayer::ENEMY_SHOT) | MaskOf(HitLayer::OBSTACLE) | MaskOf(HitLayer::TRAP);

bool IsWarning(const Sprite& sprite) {
    return sprite.Name().starts_with("shots/enemy_beam_warning");
}

// The result has no shape reference and no velocity, so GapTo treats it as standing still. From
// (0, 0) to (4, 0) it gives centre (2, 0), axis (1, 0) and half (2, 0.2).
Sighting Strip(Vector2 from, Vector2 to) {
    return {.centre = (from + to) / 2.0f,
            .axis = Normalized(to - from),
            .half = {Distance(from, to) / 2, BEAM_HALF_WIDTH}};
}

/// A warning line has no shape, but a player keeps off it as off the beam that follows.
void AddWarningLines(const SceneObject& boss, std::vector<Sighting>& threats) {
    for (const SpriteRenderer* picture : boss.GetAllInChildren<SpriteRenderer>()) {
        if (picture->IsLive() && IsWarning(picture->sprite)) {
            const Vector2 size = picture->Size();
            // Only the longer side is kept, in the picture's own space. ToWorld then turns and
            // scales it, and subtracting the position leaves a plain offset from the centre to one
            // end.
            const Vector2 length = size.y > size.x ? Vector2{0, size.y} : Vector2{size.x, 0};
            const Vector2 half =
                picture->Object().ToWorld(length / 2.0f) - picture->Object().Position();
            const Vector2 centre = picture->WorldBounds().Centre();
            threats.push_back(Strip(centre - half, centre + half));
        }
    }
    for (const LineRenderer* line : boss.GetAllInChildren<LineRenderer>()) {
        if (line->IsLive() && IsWarning(line->sprite) && line->points.size() >= 2) {
            const auto place = [&](Vector2 point) {
                return line->worldSpace ? point : line->Object().ToWorld(point);
            };
            // Only the two ends count, so a bent line is taken as straight between them.
            threats.push_back(Strip(place(line->points.front()), place(line->points.back())));
        }
    }
}

/// The container of a boss or mini boss in view, if there is one.
SceneObject* BossContainer(const View& view) {
    for (const Sighting& target : view.targets) {
        const Enemy* enemy = target.shape->Object().Get<Enemy>();
        if (enemy && enemy->boss) {
            // The root is returned rather than the enemy, so that the search for warnings covers
            // the whole hierarchy.
            return &enemy->Object().Root();
        }
    }
    return nullptr;
}

}  // namespace

// Moves the box on by its velocity, then uses a dot and a cross product to express the offset in
// the box's own axes. What sticks out beyond the half size is the distance, less the radius. With
// half (2, 0.2) and radius 0, a point 5 along the axis is 3 away. Inside the box the result is
// -radius, however deep the point lies.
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
    // The first sight of a shape, or a second look at the same instant, leaves the velocity at
    // zero. Moving 0.5 units in 0.05 seconds gives 10 units a second; moving 2 units gives 40,
    // which is dropped as a jump.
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
        // Sighting comes before the screen test, so a shape that flies in from outside already has
        // a track, and a speed, when it first shows.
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
        // Shots and obstacles count only with the hostile tag, traps with any tag. A hostile enemy
        // lands in both lists, as something to shoot and to avoid.
        if (mindsThreats && (object.HasTag(Tag::HOSTILE) || object.layer == HitLayer::TRAP)) {
            view.threats.push_back(sighting);
        }
    }
    if (const SceneObject* boss = mindsThreats ? BossContainer(view) : nullptr) {
        AddWarningLines(*boss, view.threats);
    }
    return view;
}
