// A control that tells its listeners when it is tapped. It dips under the finger, in real time and
// without touching its object's scale, so it may be tweened meanwhile.
#pragma once

#include "engine/ui/control.h"

class Button : public Control {
public:
    Signal<> onClick;
    /// How large it is drawn while pressed; 1 for a button that should not move.
    float pressedScale = 0.94f;

    /// As a tap would: nothing happens unless it is usable.
    void Click();
    bool IsPressed() const { return pressed; }

    void OnPress(Vector2 point) override;
    void OnRelease() override;
    void OnTap() override { onClick.Raise(); }
    void Modify(DrawState& state) const override;

private:
    float Dip() const;
    void SetPressed(bool value);

    bool pressed = false;
    float dipAtChange = 0;
    double changedAt = 0;
};
