/*
 * Keeps a value within a range and mirrors it in a fill image and a handle. Drags and calls from
 * code both end in SetValueSilently, which rounds, clamps and shows the value.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

void Slider::SetParts(Image* fillImage, SceneObject* handleObject) {
    fill = fillImage;
    handle = handleObject;
    ShowValue();
}

void Slider::SetRange(float low, float high) {
    min = low;
    // A high end below the low one gives an empty range: 5 to 2 becomes 5 to 5.
    max = std::max(low, high);
    SetValueSilently(value);
}

float Slider::NormalizedValue() const {
    return InverseLerp(min, max, value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compares what was stored, so a drag from 3 to 3.2 in whole numbers raises nothing.
    if (value != before) {
        onValueChanged.Raise(value);
    }
}

void Slider::SetValueSilently(float newValue) {
    const float wanted = wholeNumbers ? RoundToInt(newValue) : newValue;
    value = std::isnan(wanted) ? min : std::clamp(wanted, min, max);
    ShowValue();
}

void Slider::OnDrag(Vector2 point) {
    const Rect track = Widget::Of(Object()).LocalRect();
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, point.x)));
}

void Slider::ShowValue() {
    if (fill) {
        fill->fillAmount = NormalizedValue();
    }
    if (handle) {
        const Rect track = Widget::Of(Object()).LocalRect();
        handle->SetLocalPosition(
            {Lerp(track.min.x, track.max.x, NormalizedValue()), handle->LocalPosition().y});
    }
}
