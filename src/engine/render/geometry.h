// The few operations on rectangles and transforms that drawing and hit testing share.
#pragma once

#include <glm/common.hpp>

#include <array>
#include <cmath>

#include "engine/math/affine.h"
#include "engine/math/rect.h"

/// Counter-clockwise from the bottom left.
using Corners = std::array<Vector2, 4>;

inline Corners CornersOf(const Rect& rect, const Affine& transform) {
    return {transform.Point(rect.min), transform.Point({rect.max.x, rect.min.y}),
            transform.Point(rect.max), transform.Point({rect.min.x, rect.max.y})};
}

inline Rect BoundsOf(const Corners& c) {
    return {glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
            glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]))};
}

inline Rect BoundsOf(const Rect& rect, const Affine& transform) {
    return BoundsOf(CornersOf(rect, transform));
}

/// Has no area when the two are apart.
inline Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

inline bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

/// The rectangle of that size whose `pivot`, in fractions from its bottom left, is on the origin.
inline Rect AroundPivot(Vector2 size, Vector2 pivot) {
    return {-size * pivot, size * (1.0f - pivot)};
}

inline Affine Scaling(Vector2 factor, Vector2 fixedPoint = {}) {
    return {{factor.x, 0}, {0, factor.y}, fixedPoint - fixedPoint * factor};
}

inline Affine Scaling(float factor, Vector2 fixedPoint = {}) {
    return Scaling(Vector2(factor), fixedPoint);
}

/// How much a transform magnifies, taking both axes together.
inline float Magnification(const Affine& transform) {
    return std::sqrt(std::abs(transform.Determinant()));
}
