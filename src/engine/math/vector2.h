// Points, directions and angles in the plane. Angles are degrees: 0 points up and
// counter-clockwise is positive.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <span>

using Vector2 = glm::vec2;

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;

inline float Length(Vector2 v) {
    return glm::length(v);
}

inline float Distance(Vector2 a, Vector2 b) {
    return glm::distance(a, b);
}

/// Along the straight lines from each point to the next.
float PathLength(std::span<const Vector2> points);

/// The zero vector stays zero.
Vector2 Normalized(Vector2 v);
Vector2 Rotated(Vector2 v, float degrees);
/// The unit vector that an angle points along.
Vector2 Heading(float degrees);
/// The angle, in -180..180, that points along a direction; 0 for the zero vector.
float AngleOf(Vector2 direction);
/// `t` is clamped to 0..1.
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxDistance);
