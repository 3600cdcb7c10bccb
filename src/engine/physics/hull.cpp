/*
 * Turns colliders into convex sets of world points with a radius around them, and measures between
 * those with Box2D. A disc is a single point with a radius, so circles, boxes and polygons share
 * one distance query. That query ignores radii; Overlaps and Cast account for them afterwards.
 * SweepBack stretches a hull over the way it came before it is tested.
 */
#include "engine/physics/hull.h"

#include <box2d/b2_distance.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float TOUCHING_DISTANCE = 1e-4f;

/// The nearest points of two hulls' cores, that is, without their radii.
b2DistanceOutput NearestPoints(const Hull& a, const Hull& b) {
    using Corners = std::array<b2Vec2, 2 * Hull::MAX_CORNERS>;
    const auto fill = [](const Hull& hull, Corners& corners, b2DistanceProxy& proxy) {
        for (int i = 0; i < hull.count; ++i) {
            corners[i].Set(hull.points[i].x, hull.points[i].y);
        }
        proxy.Set(corners.data(), hull.count, 0);
    };
    // The proxies keep pointers into these arrays, so both must live until b2Distance returns.
    Corners cornersA;
    Corners cornersB;
    b2DistanceInput input;
    fill(a, cornersA, input.proxyA);
    fill(b, cornersB, input.proxyB);
    // The points are in world space already.
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;

    // Zeroed because b2Distance reads the cache's count first; zero means no earlier result to
    // start from.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

}  // namespace

Hull Hull::Of(const Collider& collider) {
    const Shape& shape = collider.shape;
    const Affine& world = collider.Object().WorldTransform();
    if (shape.kind == Shape::Kind::Circle) {
        // Under uneven scale a circle stays a circle, sized by the longer axis.
        const float scale = std::max(Length(world.xAxis), Length(world.yAxis));
        return Disc(world.Point(shape.offset), shape.radius * scale);
    }

    Hull hull;
    const auto add = [&](Vector2 corner) {
        hull.points[hull.count++] = world.Point(shape.offset + corner);
    };
    if (shape.kind == Shape::Kind::Polygon) {
        std::ranges::for_each(shape.corners, add);
        return hull;
    }
    for (const Vector2& side : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        // Half the size each way: a 4 by 2 box gets corners at (±2, ±1) around the offset.
        add(side * shape.size * 0.5f);
    }
    return hull;
}

Hull Hull::Disc(Vector2 centre, float radius) {
    return {{centre}, 1, radius};
}

// Adds a copy of each point moved back by the travel; the convex shape around both sets covers the
// whole way. A disc at (5, 0) that travelled (3, 0) gains (2, 0) and becomes a capsule. The count
// doubles, so a hull with the most corners has room for one sweep only.
void Hull::SweepBack(Vector2 travel) {
    if (travel == Vector2{0, 0}) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        points[count + i] = points[i] - travel;
    }
    count *= 2;
}

bool Hull::Overlaps(const Hull& other) const {
    return NearestPoints(*this, other).distance <= radius + other.radius + TOUCHING_DISTANCE;
}

// Steps to the plane that separates the two, again and again. With convex shapes that never
// overshoots, and it closes in within a few rounds.
std::optional<Hull::Touch> Hull::Cast(Vector2 origin, float discRadius, Vector2 direction,
                                      float maxDistance) const {
    constexpr int MAX_ROUNDS = 24;
    float travelled = 0;
    for (int round = 0; round < MAX_ROUNDS && travelled <= maxDistance; ++round) {
        const Vector2 centre = origin + direction * travelled;
        const b2DistanceOutput nearest = NearestPoints(*this, Disc(centre, 0));
        const Vector2 towards = Normalized(Vector2{nearest.pointA.x, nearest.pointA.y} - centre);
        const float toSurface = nearest.distance - radius;
        const float gap = toSurface - discRadius;
        if (gap <= TOUCHING_DISTANCE) {
            // Once the centre is within the hull's radius, toSurface is negative, and the clamp
            // leaves the touch at the centre.
            return Touch{centre + towards * std::max(toSurface, 0.0f), travelled};
        }
        const float closing = glm::dot(towards, direction);
        // Heading along or away from the separating plane, the disc can never reach a convex hull.
        if (closing <= 0) {
            break;
        }
        // With a unit direction, a gap of 3 closing at 0.6 allows a step of 5.
        travelled += gap / closing;
    }
    return std::nullopt;
}
