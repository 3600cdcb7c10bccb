// An axis-aligned rectangle, given by its lower-left and upper-right corners.
#pragma once

#include "engine/math/vector2.h"

struct Rect {
    Vector2 min;
    Vector2 max;

    // Size (4, 2) around (1, 1) gives corners (-1, 0) and (3, 2). A negative size would swap the
    // corners, and Contains would then find no point inside.
    static Rect Around(Vector2 centre, Vector2 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }

    Vector2 Size() const { return max - min; }
    Vector2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // Edges count, so rectangles that merely touch overlap.
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
};
