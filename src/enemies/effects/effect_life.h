// Ends a passing object some seconds after it was switched on: a pooled one goes back to its pool,
// and any other is destroyed.
#pragma once

#include "engine/scene/component.h"

class EffectLife final : public Component {
public:
    explicit EffectLife(float gameSeconds) : seconds(gameSeconds) {}

    void OnEnable() override;

private:
    Sequence End();

    float seconds;
};
