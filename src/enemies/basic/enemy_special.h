// Turns an enemy into a bomb: it comes on screen, sinks to a random height, bursts into a pattern
// and is gone. Shot down in time, it dies like any other.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Enemy;
class VornShotCtrl;

class EnemySpecial final : public Component {
public:
    Ref<Enemy> enemy;
    /// Hidden when it goes off.
    Ref<SceneObject> body;
    /// May be absent. It runs from the start of the drop.
    Ref<Animator> animBomb;
    /// Only what it fires in a tenth of a second gets out.
    Ref<VornShotCtrl> gunAttack;

    /// A shield of its own, which is only for show unless it has a shape.
    bool isShield = false;
    float timeDelayShield = 0;
    Ref<SceneObject> objShield;

    /// Without this it never goes off.
    bool isDestroyAtt = true;
    /// The wait before it moves to the world height `posYStart`.
    float timeDelayStartMove = 0;
    float posYStart = 0;
    /// From the start of that move to the start of the drop.
    float timeStartMove = 0;
    /// The length of the drop, at whose end it bursts.
    float timeDelayDestroy = 0;

    void OnEnable() override;

private:
    Sequence CycleShield();
    Sequence Attack();
};
