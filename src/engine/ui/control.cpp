/*
 * Keeps a control in the hit test while it is enabled and tints it while its own flag is off.
 */
#include "engine/ui/control.h"

#include "engine/ui/hit_test.h"

bool Control::IsUsable() const {
    return IsLive() && interactable && DrawState::Of(Object()).interactable;
}

void Control::OnEnable() {
    HitTest::Enter(*this);
}

void Control::OnDisable() {
    HitTest::Leave(*this);
}

void Control::Modify(DrawState& state) const {
    // A lock from a group above makes the control unusable without applying this tint.
    if (!interactable) {
        state.tint = state.tint * disabledTint;
    }
}
