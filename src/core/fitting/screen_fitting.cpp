/*
 * Compares the screen's height with its width and shifts widgets by fixed distances to suit. The
 * notched shape is noted once in a static flag, which the widget mover reads on its own first
 * frame, so the flag has to be set before that, in this scene or an earlier one. The camera part
 * works apart from the flag and measures the shape itself.
 */
#include "core/fitting/screen_fitting.h"

#include "core/inventory/item_manager.h"
#include "core/utilities/scene_extensions.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/widget.h"

namespace {

constexpr float TALL_ASPECT = 1.8f;
constexpr float NOTCHED_ASPECT = 2.16f;

// In canvas units.
constexpr float NOTCH_HEIGHT = 60;
constexpr float TALL_DROP = 158;
constexpr float TALL_GRID_DROP = 150;
constexpr float TALL_SCROLL_DROP = 140;
constexpr float NOTCHED_DROP = 220;
constexpr float NOTCHED_GRID_DROP = 200;

float Aspect() {
    const Vector2 pixels(Screen::PixelSize());
    return pixels.y / pixels.x;
}

bool IsTallWithoutNotch() {
    // Both bounds are exclusive: 1080 x 2160 gives 2.0 and counts, while exactly 2.16 belongs to
    // the notched screens, so no screen gets both sets of moves.
    return Aspect() > TALL_ASPECT && Aspect() < NOTCHED_ASPECT;
}

void MoveDown(const std::vector<Ref<Widget>>& widgets, float distance) {
    for (const Ref<Widget>& widget : widgets) {
        widget->SetAnchoredPosition(widget->AnchoredPosition() - Vector2(0, distance));
    }
}

void LowerBottom(const std::vector<Ref<Widget>>& widgets, float distance) {
    for (const Ref<Widget>& widget : widgets) {
        // The bottom value is an inset from the parent's edge, so making it smaller lengthens the
        // widget downwards.
        ZelExtensionMethods::SetBottom(*widget, ZelExtensionMethods::GetBottom(*widget) - distance);
    }
}

void LowerTop(const std::vector<Ref<Widget>>& widgets, float distance) {
    for (const Ref<Widget>& widget : widgets) {
        ZelExtensionMethods::SetTop(*widget, ZelExtensionMethods::GetTop(*widget) + distance);
    }
}

}  // namespace

void FitScreenManager::OnFirstFrame() {
    if (Aspect() >= NOTCHED_ASPECT) {
        ItemManager::isIphoneX = true;
    }
}

void SetUIForIphoneX::OnFirstFrame() {
    if (IsTallWithoutNotch()) {
        MoveDown(rectTrans2, TALL_DROP);
        LowerBottom(rectGridTrans2, TALL_GRID_DROP);
    }
    if (ItemManager::isIphoneX) {
        MoveDown(rectTrans, NOTCH_HEIGHT);
        MoveDown(rectTrans2, NOTCHED_DROP);
        LowerTop(rectGridTrans, NOTCH_HEIGHT);
        LowerBottom(rectGridTrans2, NOTCHED_GRID_DROP);
    }
}

void SetScrollFor189::OnFirstFrame() {
    if (IsTallWithoutNotch()) {
        LowerBottom({rectContent}, TALL_SCROLL_DROP);
    }
}

void Camera189::OnCreate() {
    constexpr float REFERENCE_ASPECT = Screen::MIN_CANVAS_HEIGHT / Screen::CANVAS_WIDTH;
    // Above the limit the half height grows in proportion to the aspect: a screen 1.125 times as
    // tall as the reference sees 1.125 times as far. Otherwise the camera's own value is taken.
    ItemManager::sizeYCamera = Aspect() > TALL_ASPECT
                                   ? Camera::NATURAL_HALF_HEIGHT * Aspect() / REFERENCE_ASPECT
                                   : cameraGameplay->halfHeight;
}
