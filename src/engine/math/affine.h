// A transform of the plane: where it sends the two axes and the origin.
#pragma once

#include "engine/math/vector2.h"

struct Affine {
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin{0, 0};

    Vector2 Direction(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vector2 Point(Vector2 p) const { return origin + Direction(p); }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A transform that flattens the plane has no inverse; it answers one that sends all to 0.
    Affine Inverse() const;

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};
