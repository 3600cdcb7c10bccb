/*
 * Keeps the enabled cameras in a list and turns the last of them into the transform from world to
 * canvas units. The visible area and both point conversions derive from that one transform, so
 * they agree with each other.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float MIN_HALF_HEIGHT = 0.01f;

std::vector<Camera*> liveCameras;

}  // namespace

Camera* Camera::Main() {
    return liveCameras.empty() ? nullptr : liveCameras.back();
}

Affine Camera::WorldToView() {
    const Camera* camera = Main();
    if (!camera) {
        return Scaling(CANVAS_UNITS_PER_WORLD_UNIT);
    }
    // A half height of 3.2 gives a zoom of 2. The floor keeps zero or a negative value from
    // dividing by zero or mirroring the view.
    const float zoom = NATURAL_HALF_HEIGHT / std::max(camera->halfHeight, MIN_HALF_HEIGHT);
    Affine transform = Scaling(CANVAS_UNITS_PER_WORLD_UNIT * zoom);
    transform.origin = -transform.Direction(camera->Object().Position());
    return transform;
}

Rect Camera::View() {
    return BoundsOf(Screen::CanvasRect(), WorldToView().Inverse());
}

Vector2 Camera::ScreenToWorld(Vector2 pixel) {
    return WorldToView().Inverse().Point(Screen::PixelToCanvas(pixel));
}

Vector2 Camera::WorldToScreen(Vector2 worldPoint) {
    return Screen::CanvasToPixel(WorldToView().Point(worldPoint));
}

void Camera::OnEnable() {
    liveCameras.push_back(this);
}

void Camera::OnDisable() {
    // Erasing from any place in the list lets the camera enabled before the newest take over
    // again.
    std::erase(liveCameras, this);
}
