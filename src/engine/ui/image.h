// A picture or a plain colour that covers its object's widget; without a widget it has the sprite's
// own size. A sprite with slice borders is drawn nine-sliced. An image takes the taps that land on
// it, even a transparent one, unless it is marked as decoration.
#pragma once

#include <cstdint>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// Where a partly filled image starts from. The radial kinds start at twelve o'clock.
enum class FillKind : std::uint8_t {
    FromLeft,
    FromRight,
    FromBottom,
    FromTop,
    Clockwise,
    CounterClockwise,
};

class Image final : public Drawable {
public:
    explicit Image(Sprite shown = {}, Color tint = Color::WHITE) : sprite(std::move(shown)) {
        color = tint;
    }

    /// With none, the rectangle is filled with `color`.
    Sprite sprite;
    /// The share that is shown, from 0 to 1.
    float fillAmount = 1;
    FillKind fillKind = FillKind::FromLeft;
    /// Fits the picture inside the rectangle without distorting it.
    bool keepAspect = false;
    bool flipX = false;
    /// Drawn without its colours.
    bool greyed = false;
    /// Lets taps through.
    bool decoration = false;

    /// Gives the widget the sprite's own size.
    void SetNativeSize();
    /// In canvas units around the object's origin.
    Rect LocalRect() const;

    void ShowSprite(std::string_view spriteName) override { sprite = spriteName; }
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const DrawState& state) override;
};
