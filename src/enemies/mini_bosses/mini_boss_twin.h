// Two halves, linked by lightning that stops the player's bullets, which close in on a spot and
// strike down at it. The loss of one half ends the attacks; the loss of both destroys this object.
// It does not count toward a spawner's wave.
#pragma once

#include "engine/scene/component.h"

class ThunderEffect;

class MiniBossTwin final : public Component {
public:
    /// Holds both halves, each of which has an `Enemy` and a holder of its own.
    Ref<SceneObject> groupTrans;
    Ref<SceneObject> enemy1;
    Ref<SceneObject> enemy2;
    Ref<SceneObject> lineThunder;
    Ref<ThunderEffect> thunderAttack1;
    Ref<ThunderEffect> thunderAttack2;

    float delaySpawn = 0;
    /// The world height that the pair comes down to.
    float posStart = 0;
    float timeDelayAttack = 0;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Sequence Attack();
    void Spread();
    void CloseIn(SceneObject& half, float x, Ref<ThunderEffect> thunder);
    void HideLightning();
    bool IsWhole() const { return enemy1 && enemy2; }
};
