// The timed habits of particular campaign bosses. Each speaks to the animator beside it through
// parameters alone, and ends with the boss.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Enemy;

/// Starts small; at half health it quickens ("IsSpeed") and swells, once.
class Boss120Controller final : public Component {
public:
    Ref<Enemy> enemy;
    Ref<SceneObject> bossTrans;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Sequence Swell();

    bool isChangeState = false;
};

/// Takes "State" through 1, 2 and 5 every 55 seconds. Its boss's clips switch the three guns with
/// the events "SetActivceGun1" to "SetActivceGun3" and "SetinActivceGun1" to "SetinActivceGun3".
class Boss128controller final : public Component {
public:
    /// Each carries a `VornShotCtrl`.
    Ref<SceneObject> Gun1;
    Ref<SceneObject> Gun2;
    Ref<SceneObject> Gun3;

    void OnFirstFrame() override { Start(RotateStates()); }
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    Sequence RotateStates();
};

/// Fires a laser on a timer, after two seconds' warning.
class BossLaserControl final : public Component {
public:
    Ref<SceneObject> obNotiLaser;
    Ref<SceneObject> obLaser;
    float timeDelayStart = 0;
    float timeNextTurn = 0;
    float timeLife = 0;

    void OnFirstFrame() override { Start(Cycle()); }

private:
    Sequence Cycle();
};

/// Shows one set of guns above half health and another from there down.
class ctrl_gun final : public Component {
public:
    Ref<Enemy> currentBoss;
    std::vector<Ref<SceneObject>> Gun50;
    std::vector<Ref<SceneObject>> Gun100;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float maxhp = 0;
};

/// Skips those that are gone.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);
