/*
 * Builds the shapes and answers where one lies in the world. Bounds of circles and boxes come
 * straight from the object's transform, while polygon bounds and point tests go through a Hull
 * built afresh on each call. Switching a collider on or off enters it in Overlaps or takes it out.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/physics/hull.h"
#include "engine/physics/overlaps.h"
#include "engine/scene/scene_object.h"

Shape Shape::Circle(float radius, Vector2 offset) {
    return {.kind = Kind::Circle, .offset = offset, .radius = radius};
}

Shape Shape::Box(Vector2 size, Vector2 offset) {
    return {.kind = Kind::Box, .offset = offset, .size = size};
}

Shape Shape::Polygon(std::vector<Vector2> corners) {
    // Hull::Of copies corners without counting them, so the limit has to hold here.
    if (corners.size() < 3 || corners.size() > Hull::MAX_CORNERS) {
        throw std::invalid_argument("a polygon has three to eight corners");
    }
    return {.kind = Kind::Polygon, .corners = std::move(corners)};
}

bool Collider::HasTag(std::string_view tag) const {
    return Object().HasTag(tag);
}

Rect Collider::WorldBounds() const {
    return BoundsUnder(Object().WorldTransform());
}

Rect Collider::BoundsUnder(const Affine& world) const {
    const Vector2 centre = world.Point(shape.offset);
    if (shape.kind == Shape::Kind::Circle) {
        const float scale = std::sqrt(
            std::max(glm::dot(world.xAxis, world.xAxis), glm::dot(world.yAxis, world.yAxis)));
        return Rect::Around(centre, Vector2(2 * shape.radius * scale));
    }
    if (shape.kind == Shape::Kind::Box) {
        // Each axis adds its full reach: a 2 by 1 box turned a quarter gives (0, 2) + (1, 0), so
        // bounds 1 wide and 2 high.
        return Rect::Around(
            centre, glm::abs(world.xAxis) * shape.size.x + glm::abs(world.yAxis) * shape.size.y);
    }
    const Hull hull = Hull::Of(*this);
    // Starting from a corner keeps the world's origin out of the bounds.
    Rect bounds{hull.points[0], hull.points[0]};
    for (int i = 1; i < hull.count; ++i) {
        bounds = {glm::min(bounds.min, hull.points[i]), glm::max(bounds.max, hull.points[i])};
    }
    return bounds;
}

bool Collider::Contains(Vector2 worldPoint) const {
    return Hull::Of(*this).Overlaps(Hull::Disc(worldPoint, 0));
}

void Collider::OnEnable() {
    Overlaps::Add(*this);
}

void Collider::OnDisable() {
    Overlaps::Remove(*this);
}
