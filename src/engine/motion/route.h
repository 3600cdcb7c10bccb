// A way through a list of points, straight or smooth, that can be travelled at even speed.
#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"

class Route {
public:
    /// Reuses the memory of the last route.
    void Lay(Vector2 start, std::span<const Vector2> points, PathKind kind, PathEnd end);

    /// `share` is the part of the whole length travelled; 1 gives exactly the last point.
    Vector2 At(float share) const;
    /// How many of the given points lie within that share.
    int PointsReached(float share) const;

private:
    Vector2 Knot(int index) const;
    Vector2 OnLeg(int leg, float t) const;
    int LegCount() const { return static_cast<int>(knots.size()) - 1; }

    /// Ends with the start again when the route is closed.
    std::vector<Vector2> knots;
    /// The distance from the start to each sample; every leg has the same number of samples.
    std::vector<float> distances;
    int samplesPerLeg = 1;
    int givenPoints = 0;
    bool startsOnFirstPoint = false;
    bool closed = false;
};
