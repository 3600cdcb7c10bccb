// A shape as it lies in the world: the convex hull of a few points, grown by a radius. Circles,
// boxes, polygons and the ground that any of them sweeps all take this one form.
#pragma once

#include <array>
#include <optional>

#include "engine/math/rect.h"

class Collider;

struct Hull {
    static constexpr int MAX_CORNERS = 8;

    struct Touch {
        Vector2 point;
        float distance = 0;
    };

    static Hull Of(const Collider& collider);
    static Hull Disc(Vector2 centre, float radius);

    /// Grows the hull to cover the way by which it came here. At most once.
    void SweepBack(Vector2 travel);
    bool Overlaps(const Hull& other) const;
    /// Where a disc moving along a unit direction first touches this hull.
    std::optional<Touch> Cast(Vector2 origin, float discRadius, Vector2 direction,
                              float maxDistance) const;

    std::array<Vector2, 2 * MAX_CORNERS> points;
    int count = 0;
    float radius = 0;
};
