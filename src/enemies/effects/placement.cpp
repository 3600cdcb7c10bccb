#include "enemies/effects/placement.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 100;

}  // namespace

void ZelSpin::OnFrame() {
    Object().Rotate(speed * Time::Delta());
}

void ZelKeepRotation::OnLateFrame() {
    Object().SetAngle(0);
}

void ZelStickGUItoWorld::OnFrame() {
    if (targetWorldObject) {
        // A canvas ignores the camera, so the camera's shake and zoom are applied here.
        const Vector2 inView = Camera::WorldToView().Point(targetWorldObject->Position() + offset);
        Object().SetPosition(inView / CANVAS_UNITS_PER_WORLD_UNIT);
    }
}
