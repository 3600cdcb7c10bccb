// The base of everything that answers the finger. A control takes the taps on its own widget and on
// the images of its descendants. Its object's components also get the pointer hooks.
#pragma once

#include <string>

#include "engine/render/drawable.h"

class Control : public Component, public DrawModifier {
public:
    bool interactable = true;
    static constexpr Color DIMMED{0.55f, 0.55f, 0.6f, 0.8f};
    /// What it and its descendants are multiplied by while it is not interactable.
    Color disabledTint = DIMMED;

    /// Live and interactable, and no group above says otherwise.
    bool IsUsable() const;

    /// Called by the input system. Points are canvas units around the object's origin.
    virtual void OnPress(Vector2 /*point*/) {}
    virtual void OnDrag(Vector2 /*point*/) {}
    /// Ends every press, also one that a scroll view took over.
    virtual void OnRelease() {}
    /// After `OnRelease`, when the finger was lifted on the control.
    virtual void OnTap() {}
    /// Whether a drag that starts here stays here, rather than going to a scroll view above.
    virtual bool KeepsDrag() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void Modify(DrawState& state) const override;
};
