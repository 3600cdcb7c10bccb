// Draws, every few seconds of a skin mission, the place where a bomb would come in. Nothing is
// created there: the missions' bombs are part of their waves.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class SpawnEnemyBomb final : public Component {
public:
    /// Absent outside the campaign's scene.
    static inline Ref<SpawnEnemyBomb> instance;

    Vector2 nextPosition;

    void StartAction();
    void StopAction() { StopAllSequences(); }

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { StartAction(); }

private:
    Sequence DrawPlaces();
};
