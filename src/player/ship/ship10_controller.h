// Ship 10's kit: five balls that guard it and wear out, and one second life. The first lethal hit
// transforms the ship, and from then on its skill gun launches the balls one by one.
#pragma once

#include <array>

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Animator;

class Ship10Controller final : public Component {
public:
    static constexpr int BALL_COUNT = 5;
    /// What a saved endless run stores once the second life is used.
    static constexpr int SAVED_AS_REBORN = 2;

    // Set by the rig.
    /// The skill gun, which holds the balls.
    Ref<SceneObject> skillShip10;
    Ref<Animator> animSkill10;
    /// In firing order.
    std::array<Ref<SceneObject>, BALL_COUNT> ballShip10;
    /// The transformation; disabled until the relife.
    Ref<Animator> animShip10;
    Ref<SceneObject> fxRelife;
    Sprite sprBallSkin2;
    // Each beam runs from its start through its end.
    Ref<SceneObject> posStartLeft;
    Ref<SceneObject> posEndLeft;
    Ref<SceneObject> posStartRight;
    Ref<SceneObject> posEndRight;

    /// The balls still up. A target that a ball touches counts it off and calls `CheckBallState`.
    int countBall = BALL_COUNT;
    /// The second life has been used.
    bool isRelife = false;
    /// The main gun may fire.
    bool isAllowAttack = true;

    /// Puts the skill gun away and refills it.
    void DisableSkill();
    void ReStartSkill();
    void StopSkill();
    void CheckBallState();
    /// The relife.
    void ChangeLife();

    void OnEnable() override;
    void OnDisable() override { StopSkill(); }

private:
    Sequence WaitReActiveSkill();
    Sequence WaitAttackSkill();
    Sequence ShowFxRelife();
    Sequence PlaySoundRelife();
    void LaunchNextBall();
    static void FireSkill(Vector2 posFire, float dmg);

    /// Seconds between the kit's steps.
    float timeSkill = 5;
};

/// One of the balls, tagged "protect10".
class BallProtectShip10 final : public Component {
public:
    /// What a boss loses to it: set by the bullet level whenever it comes up.
    float dmg = 0;

    void OnEnable() override;
};
