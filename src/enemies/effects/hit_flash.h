// Whitens a target's pictures for a moment when it is hit. Under steady fire it flickers instead of
// staying white, so the target stays readable.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class SpriteRenderer;

class HitFlash final : public Component {
public:
    std::vector<Ref<SpriteRenderer>> sprites;
    /// From 0 to 1. Large targets want less.
    float strength = 0.85f;

    void Flash();

    void OnDisable() override;

private:
    Sequence Fade();
    void Cover(float share);

    SequenceHandle fading;
};
