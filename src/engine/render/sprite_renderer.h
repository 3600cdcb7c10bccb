// Shows a sprite in the world with its pivot on the object's origin. A hundred canvas units of
// picture make one world unit.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// How far, from 0 to 1, the picture is covered by its silhouette in `flashColor`.
    float flash = 0;
    Color flashColor = Color::WHITE;
    /// In world units. When set, the picture is stretched to it, keeping any nine-slice borders.
    std::optional<Vector2> size;
    /// Repeats the picture over `size` instead of stretching it.
    bool tiled = false;
    /// Slides a tiled picture, in whole pictures: for flowing beams and scrolling backdrops.
    Vector2 tileOffset;

    /// In world units, before the object's scale.
    Vector2 Size() const;
    Rect WorldBounds() const;

    void ShowSprite(std::string_view spriteName) override { sprite = spriteName; }
    void Draw(Painter& painter, const DrawState& state) override;
};
