// A value chosen by dragging from left to right along the object's widget. One that is not
// interactable makes a progress bar, and is not dimmed.
#pragma once

#include "engine/ui/control.h"

class Image;

class Slider final : public Control {
public:
    Slider() { disabledTint = Color::WHITE; }

    /// Raised by drags and by `SetValue`, when the value has changed.
    Signal<float> onValueChanged;
    bool wholeNumbers = false;

    /// The image whose fill amount follows the value, and the child that rides along the widget.
    /// Either may be null.
    void SetParts(Image* fillImage, SceneObject* handleObject = nullptr);
    /// 0 to 1 at first.
    void SetRange(float low, float high);
    float Min() const { return min; }
    float Max() const { return max; }

    float Value() const { return value; }
    float NormalizedValue() const;
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void OnPress(Vector2 point) override { OnDrag(point); }
    void OnDrag(Vector2 point) override;
    bool KeepsDrag() const override { return true; }
    void OnLateFrame() override { ShowValue(); }

private:
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
    Ref<Image> fill;
    Ref<SceneObject> handle;
};
