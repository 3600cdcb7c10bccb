// Large enemies that come with a wave and attack on a loop of their own. The `Enemy` beside each
// takes the damage and dies; these only toughen it for the difficulty and attack.
//
// One that holds its wave open must count itself on exactly once, since it counts itself off when
// it is destroyed. An `Enemy` with a `BossMove` does that for it.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Animator;
class Enemy;
class VornShotCtrl;

/// What the campaign's difficulty makes of a mini boss's hit points.
float RaisedMiniBossHp(float hp);

/// Switches two attacks on and off together. Needs a `BossMove`.
class MiniBossMama final : public Component {
public:
    Ref<SceneObject> fxAttack1;
    Ref<SceneObject> fxAttack2;
    Ref<Animator> anim;
    /// Below two seconds, the last attack's end cuts into the next.
    float cooldownAtt = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Sequence Attack();
    Sequence HideAttackLater();
    void ShowAttack(bool shown);

    float templateHp = 0;
};

/// Fires two guns in turn, the second first. Must have no `BossMove`.
class MiniBossShit final : public Component {
public:
    Ref<SceneObject> posStart;
    float delaySpawn = 0;
    float delayAttack = 0;
    Ref<VornShotCtrl> gun1;
    Ref<VornShotCtrl> gun2;
    Ref<Animator> animBoss;

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Sequence Attack();
};

/// Throws four rocks at a time, two to each side. Needs a `BossMove`.
class MiniBossStone final : public Component {
public:
    Ref<Animator> anim;
    /// Where the rocks start.
    Ref<SceneObject> posMini;
    float cooldownAtt = 0;

    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Sequence Attack();
    /// Each of the two is -1 or 1: left or right, below or above.
    void Throw(Vector2 side);
};
