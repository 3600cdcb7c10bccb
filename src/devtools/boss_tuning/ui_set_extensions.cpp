/*
 * `sendCallback` picks between a control's ordinary setter and its silent one; the boss panel
 * passes false when it mirrors the boss's values.
 */
#include "devtools/boss_tuning/ui_set_extensions.h"

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

void UISetExtensions::Set(Toggle& toggle, bool value, bool sendCallback) {
    if (sendCallback) {
        toggle.SetOn(value);
    } else {
        toggle.SetOnSilently(value);
    }
}

void UISetExtensions::Set(Slider& slider, float value, bool sendCallback) {
    if (sendCallback) {
        slider.SetValue(value);
    } else {
        slider.SetValueSilently(value);
    }
}
