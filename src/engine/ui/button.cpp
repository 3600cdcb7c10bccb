/*
 * Runs the tap of a usable button and shows presses by shrinking and darkening it. No step
 * advances the animation: SetPressed records a starting point, and Modify works out the current
 * dip from the clock.
 */
#include "engine/ui/button.h"

#include "engine/math/numbers.h"
#include "engine/render/geometry.h"
#include "engine/scene/time.h"
#include "engine/ui/widget.h"

namespace {

constexpr float DIP_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.12f;
constexpr Color PRESSED_TINT{0.85f, 0.85f, 0.85f, 1};

}  // namespace

void Button::Click() {
    if (IsUsable()) {
        OnTap();
    }
}

void Button::OnPress(Vector2 /*point*/) {
    SetPressed(true);
}

void Button::OnRelease() {
    SetPressed(false);
}

void Button::SetPressed(bool value) {
    // Must come before the next two lines change what Dip reads, so that an interrupted movement
    // turns back from where it stood.
    dipAtChange = Dip();
    changedAt = Time::PreciseRealNow();
    pressed = value;
}

float Button::Dip() const {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - changedAt);
    // Released at 0.5, the dip after 0.03 seconds is 0.5 - 0.03 / 0.12 = 0.25.
    return Clamp01(dipAtChange + elapsed / (pressed ? DIP_SECONDS : -RISE_SECONDS));
}

void Button::Modify(DrawState& state) const {
    Control::Modify(state);
    const float dip = Dip();
    if (dip == 0 || pressedScale == 1) {
        return;
    }
    const Widget* widget = Object().Get<Widget>();
    const Vector2 centre =
        state.ToView(Object()).Point(widget ? widget->LocalRect().Centre() : Vector2());
    state.feedback = state.feedback * Scaling(Lerp(1, pressedScale, dip), centre);
    state.tint = state.tint * Lerp(Color::WHITE, PRESSED_TINT, dip);
}
