// Components that answer the pointer on their object: a world-space button, a hover effect, and a
// way to hang any callback on a pointer event.
#pragma once

#include <utility>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

/// A button for an object with a shape. It grows while the finger is on it.
class EventClickButton final : public Component {
public:
    Signal<> OnClickButton;
    bool dontScale = false;

    void OnFirstFrame() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerUp() override;

private:
    Vector2 savedScale{1, 1};
    bool isUnderPointer = false;
};

/// Makes a widget grow a little while the finger is on it.
class UIButtonLayout final : public Component {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp };

class EventTrigger final : public Component {
public:
    EventTrigger(EventTriggerType wanted, Action action)
        : type(wanted), callback(std::move(action)) {}

    void OnPointerEnter() override { Raise(EventTriggerType::PointerEnter); }
    void OnPointerExit() override { Raise(EventTriggerType::PointerExit); }
    void OnPointerDown() override { Raise(EventTriggerType::PointerDown); }
    void OnPointerUp() override { Raise(EventTriggerType::PointerUp); }

private:
    void Raise(EventTriggerType happened) const;

    EventTriggerType type;
    Action callback;
};
