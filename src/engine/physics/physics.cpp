/*
 * Answers each query by walking the whole list of live shapes: a cheap test of layer and bounding
 * box first, then the exact test on hulls. A ray is a circle cast of radius 0 and a point is an
 * overlap circle of radius 0, so the two circle methods do all the work. Nothing is kept between
 * calls.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/hull.h"
#include "engine/physics/overlaps.h"
#include "engine/scene/look_ahead.h"
#include "engine/scene/scene_object.h"

namespace {

bool IsNear(const Collider& collider, LayerMask layers, const Rect& area) {
    return (MaskOf(collider.Object().layer) & layers) && collider.WorldBounds().Overlaps(area);
}

}  // namespace

void Physics::LetMeet(int first, int second) {
    Overlaps::LetMeet(first, second);
}

std::optional<CastHit> Physics::RayCast(Vector2 origin, Vector2 direction, float distance,
                                        LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

std::optional<CastHit> Physics::CircleCast(Vector2 origin, float radius, Vector2 direction,
                                           float distance, LayerMask layers) {
    // Lets callers ask for an infinite distance.
    constexpr float FURTHEST = 1000;
    const Vector2 heading = Normalized(direction);
    // Infinity times a heading component of 0 is not a number, which would spoil the box below, so
    // the cap must come before the end point is worked out.
    const float reach = std::min(distance, FURTHEST);
    const Vector2 end = origin + heading * reach;
    // Covers all that the disc sweeps: from (0, 0) to (10, 0) with radius 1 it runs from (-1, -1)
    // to (11, 1).
    const Rect area{glm::min(origin, end) - radius, glm::max(origin, end) + radius};

    std::optional<CastHit> nearest;
    std::pair<float, float> nearestRank;
    const std::span<Collider* const> live = Overlaps::Live();
    for (std::size_t index = 0; index < live.size(); ++index) {
        LookAhead(live, index);
        Collider* collider = live[index];
        if (!IsNear(*collider, layers, area)) {
            continue;
        }
        const auto touch = Hull::Of(*collider).Cast(origin, radius, heading, reach);
        if (!touch) {
            continue;
        }
        // A wide disc starts over many shapes at once; of those, the one nearest its centre wins.
        const std::pair rank{touch->distance, Distance(origin, collider->WorldBounds().Centre())};
        // Pairs compare by touch distance first and by centre only on a tie. Of two shapes touched
        // at 0 with centres 3 and 2 away, the second wins; one touched at 0.5 loses to both,
        // however near its centre.
        if (!nearest || rank < nearestRank) {
            nearestRank = rank;
            nearest = CastHit{collider, touch->point, touch->distance};
        }
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapCircle(Vector2 centre, float radius, LayerMask layers) {
    const Rect area = Rect::Around(centre, Vector2(2 * radius));
    const Hull disc = Hull::Disc(centre, radius);
    std::vector<Collider*> found;
    const std::span<Collider* const> live = Overlaps::Live();
    for (std::size_t index = 0; index < live.size(); ++index) {
        LookAhead(live, index);
        Collider* collider = live[index];
        if (IsNear(*collider, layers, area) && Hull::Of(*collider).Overlaps(disc)) {
            found.push_back(collider);
        }
    }
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vector2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}
