/*
 * Pointer events change an object's scale or run a callback. The world button works out every
 * scale from the one saved on its first frame, so repeated enters do not add up.
 */
#include "core/widgets/pointer_feedback.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr float WORLD_BUTTON_GROWTH = 1.1f;
constexpr float WIDGET_GROWTH = 1.08f;

}  // namespace

void EventClickButton::OnFirstFrame() {
    savedScale = Object().LocalScale();
}

void EventClickButton::OnPointerEnter() {
    isUnderPointer = true;
    if (!dontScale) {
        Object().SetLocalScale(savedScale * WORLD_BUTTON_GROWTH);
    }
}

void EventClickButton::OnPointerExit() {
    isUnderPointer = false;
    Object().SetLocalScale(savedScale);
}

void EventClickButton::OnPointerUp() {
    // A finger that slid off before lifting has cleared the flag in `OnPointerExit`, so no click
    // is raised.
    if (isUnderPointer) {
        Object().SetLocalScale(savedScale);
        OnClickButton.Raise();
    }
}

void UIButtonLayout::OnPointerEnter() {
    Object().SetLocalScale(WIDGET_GROWTH);
}

void UIButtonLayout::OnPointerExit() {
    Object().SetLocalScale(1);
}

void EventTrigger::Raise(EventTriggerType happened) const {
    if (happened == type && callback) {
        callback();
    }
}
