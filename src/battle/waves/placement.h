// The two components behind the things that a container places by hand: one lets them in late, the
// other ends a wave that has no spawner to do it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

/// On a holder: switches its children on some time after the wave's start.
class LateEntry final : public Component {
public:
    explicit LateEntry(float delaySeconds) : delay(delaySeconds) {}

    void OnFirstFrame() override { Start(Enter()); }

private:
    Sequence Enter();

    float delay;
};

/// On a container: destroys it once all of `quarry` is gone.
class WaveGoal final : public Component {
public:
    std::vector<Ref<SceneObject>> quarry;

    void OnFrame() override;
};
