/*
 * Converts between window pixels, whose y runs down, and canvas units, which start at the window's
 * middle with y up. The size is asked of the device anew, so nothing here goes stale.
 */
#include "engine/render/screen.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/platform/device.h"

glm::ivec2 Screen::PixelSize() {
    return glm::max(Device::ScreenSize(), 1);
}

void Screen::SetPixelSize(glm::ivec2 pixels) {
    Device::SetScreenSize(pixels);
}

float Screen::PixelsPerCanvasUnit() {
    const Vector2 pixels(PixelSize());
    // The tighter side decides: 1080 by 2400 pixels give min(1.5, 1.875) = 1.5, and a canvas 1600
    // units tall.
    return std::min(pixels.x / CANVAS_WIDTH, pixels.y / MIN_CANVAS_HEIGHT);
}

Vector2 Screen::CanvasSize() {
    const Vector2 pixels(PixelSize());
    return {CANVAS_WIDTH, std::max(MIN_CANVAS_HEIGHT, CANVAS_WIDTH * pixels.y / pixels.x)};
}

Rect Screen::Viewport() {
    return Rect::Around(Vector2(PixelSize()) * 0.5f, CanvasSize() * PixelsPerCanvasUnit());
}

Vector2 Screen::PixelToCanvas(Vector2 pixel) {
    return (pixel - Vector2(PixelSize()) * 0.5f) * Vector2(1, -1) / PixelsPerCanvasUnit();
}

Vector2 Screen::CanvasToPixel(Vector2 point) {
    return Vector2(PixelSize()) * 0.5f + point * Vector2(1, -1) * PixelsPerCanvasUnit();
}
