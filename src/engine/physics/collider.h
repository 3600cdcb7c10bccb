// One trigger shape on an object, in the object's own space and on the object's layer. An object
// may carry several, each switched with `SetEnabled`. Nothing bounces: overlaps are only reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

struct Shape {
    enum class Kind : std::uint8_t { Circle, Box, Polygon };

    static Shape Circle(float radius, Vector2 offset = {});
    static Shape Box(Vector2 size, Vector2 offset = {});
    /// Convex, with three to eight corners; anything else throws.
    static Shape Polygon(std::vector<Vector2> corners);

    Kind kind = Kind::Circle;
    Vector2 offset;
    float radius = 0;
    Vector2 size;
    std::vector<Vector2> corners;
};

class alignas(64) Collider final : public Component {
public:
    /// Finding overlaps reads a shape from this byte on, to its end: one cache line.
    static constexpr std::size_t HOT_FROM = 64;

    explicit Collider(Shape initialShape) : shape(std::move(initialShape)) {}

    /// Also reports `OnOverlapStay` and `OnOverlapExit` to this shape's object.
    bool reportsStay = false;

private:
    friend class Overlaps;

    int liveIndex = -1;

    // `HOT_FROM` is here.

public:
    /// Tests the whole way travelled since the last step, so that a fast bullet cannot tunnel.
    bool swept = false;

private:
    bool hasLastCentre = false;
    /// New on every switch-on, which is what re-arms the enter report.
    std::uint32_t life = 0;
    Vector2 lastCentre;

public:
    Shape shape;

    /// The tag of the shape's object.
    bool HasTag(std::string_view tag) const;
    Rect WorldBounds() const;
    bool Contains(Vector2 worldPoint) const;
    /// Call after a jump, so that the way between the two places is not swept.
    void ForgetLastPosition() { hasLastCentre = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The bounds with the object's world transform already in hand.
    Rect BoundsUnder(const Affine& world) const;
};
