// The surface that the game draws on. The canvas is always 720 units wide and at least 1280 tall:
// a taller screen shows more height, and a wider one is letterboxed. Pixels count from the top
// left.
#pragma once

#include "engine/math/rect.h"

inline constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

class Screen {
public:
    static constexpr float CANVAS_WIDTH = 720;
    static constexpr float MIN_CANVAS_HEIGHT = 1280;

    /// The whole window, bars included.
    static glm::ivec2 PixelSize();
    static void SetPixelSize(glm::ivec2 pixels);
    /// The pixels between the bars; `min` is the top left.
    static Rect Viewport();

    static Vector2 CanvasSize();
    static Rect CanvasRect() { return Rect::Around({}, CanvasSize()); }
    static float PixelsPerCanvasUnit();
    static Vector2 PixelToCanvas(Vector2 pixel);
    static Vector2 CanvasToPixel(Vector2 point);
};
