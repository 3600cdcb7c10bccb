// Looks at the world from its object's position: move the object to shake the view. The newest live
// camera is used; with none, the view is centred on the origin at its natural size.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

class Camera final : public Component {
public:
    static constexpr float NATURAL_HALF_HEIGHT = 6.4f;
    static constexpr Color DEEP_SPACE = Color::Hex(0x060a1c);

    /// Half the world height seen on a 720 x 1280 screen; smaller zooms in. A taller screen sees
    /// more than this: ask `View`.
    float halfHeight = NATURAL_HALF_HEIGHT;
    Color background = DEEP_SPACE;

    /// Null when there is none.
    static Camera* Main();
    /// The piece of the world that is on screen.
    static Rect View();
    static Vector2 ScreenToWorld(Vector2 pixel);
    static Vector2 WorldToScreen(Vector2 worldPoint);
    /// From the world to canvas units around the middle of the screen.
    static Affine WorldToView();

    void OnEnable() override;
    void OnDisable() override;
};
