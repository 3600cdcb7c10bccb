/*
 * Implements the plane's vector helpers on one angle convention, set by Heading and undone by
 * AngleOf, with Rotated built on the first.
 */
#include "engine/math/vector2.h"

#include <cmath>

#include "engine/math/numbers.h"

Vector2 Normalized(Vector2 v) {
    // Anything this short has no dependable direction and gives zero, which also avoids dividing
    // by zero.
    constexpr float SHORTEST = 1e-6f;
    const float length = Length(v);
    return length > SHORTEST ? v / length : Vector2{0, 0};
}

Vector2 Rotated(Vector2 v, float degrees) {
    const Vector2 up = Heading(degrees);
    // Sums where the two axes land. At 90 degrees `up` is (-1, 0) and the x axis goes to (0, 1),
    // so (1, 0) turns into (0, 1).
    return Vector2{up.y, -up.x} * v.x + up * v.y;
}

Vector2 Heading(float degrees) {
    const float radians = degrees * DEG_TO_RAD;
    return {-std::sin(radians), std::cos(radians)};
}

float AngleOf(Vector2 direction) {
    if (direction == Vector2{0, 0}) {
        return 0;
    }
    // Subtracting from zero, unlike negating, keeps straight down at +180.
    return std::atan2(0 - direction.x, direction.y) * RAD_TO_DEG;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

float PathLength(std::span<const Vector2> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        length += Distance(points[i - 1], points[i]);
    }
    return length;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance) {
    const float distance = Distance(from, to);
    // The second test matters for a negative `maxDistance`, where equal points would otherwise
    // divide by zero.
    if (distance <= maxDistance || distance == 0) {
        return to;
    }
    return from + (to - from) * (maxDistance / distance);
}
