// Components that act on their object and all its descendants at once: fading and locking them, and
// cutting them off at a rectangle.
#pragma once

#include "engine/render/drawable.h"

/// Multiplies everything below it by its colour; fade it with `SetAlpha` or `Tween::Fade`.
class Group final : public Tintable, public DrawModifier {
public:
    /// When false, taps pass through to whatever lies beneath.
    bool blocksTaps = true;
    /// When false, the controls below still take taps but do nothing.
    bool interactable = true;

    void Modify(DrawState& state) const override;
};

/// Nothing is drawn or tapped outside its object's widget. The cut is always upright.
class ClipRect final : public Component, public DrawModifier {
public:
    void Modify(DrawState& state) const override;
};
