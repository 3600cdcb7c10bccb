// Ribbons: a line through given points, and a trail that a moving object leaves behind. A ribbon's
// sprite runs along it from left to right; without one it is a plain colour. Widths are world
// units.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// What lines and trails have in common. The two end colours are multiplied by `color`.
class Ribbon : public Drawable {
public:
    Sprite sprite;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    /// Above 0, the sprite repeats at this length instead of being stretched from end to end.
    float tileLength = 0;
    /// Slides a repeated sprite toward the start, in whole pictures.
    float tileOffset = 0;

    void SetWidth(float width) { startWidth = endWidth = width; }
    void ShowSprite(std::string_view spriteName) override { sprite = spriteName; }

protected:
    void DrawThrough(Painter& painter, const DrawState& state,
                     std::span<const Vector2> worldPoints) const;
};

class LineRenderer final : public Ribbon {
public:
    std::vector<Vector2> points;
    /// When false, the points are in the object's own space.
    bool worldSpace = true;

    void Draw(Painter& painter, const DrawState& state) override;
};

/// Its start is at the object. Switching it off clears it.
class TrailRenderer final : public Ribbon {
public:
    TrailRenderer();

    /// How long a point of the trail lasts, in game seconds.
    float seconds = 0.3f;
    /// The least way travelled between two points.
    float minDistance = 0.08f;
    bool emitting = true;

    void Clear() { marks.clear(); }

    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Mark {
        Vector2 position;
        double time;
    };

    /// Oldest first.
    std::vector<Mark> marks;
};
