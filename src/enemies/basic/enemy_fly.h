// Flies a pooled enemy along its path, and then has it jump at the ship, chase it or attack. It
// also handles being stunned and frozen.
#pragma once

#include "enemies/basic/enemy_object.h"
#include "engine/scene/component.h"

class Enemy;

class EnemyFly final : public Component {
public:
    Ref<Enemy> enemy;

    /// The path needs at least one point. `timedelayFlyEndless` is the period of the endless jump.
    void StartFly(const EnemyFlyObject& row, float timedelayFlyEndless);
    /// Any hit sets off the jump that it may be waiting to make.
    void TakeDmg();
    // Each is ignored while the last one lasts.
    void Stun(float delay);
    void BeFrozen(float delay);

    void OnCreate() override;
    void OnOverlapEnter(Collider& other) override;

private:
    void Move();
    void EndMove();
    bool StartAttack();
    void MoveToChar();
    void Jump();
    void JumpAfter(float seconds);
    void EndJump();
    void CancelStun();
    void CancelFrozen();

    EnemyFlyObject flight;
    float delayFlyEndless = 0;
    float speedEnemySlow = 0;
    /// The next hit makes it jump.
    bool checkHit = false;
    /// Its path has ended, so it can be stunned.
    bool startCheckStun = false;
    bool checkStun = false;
    /// It was firing when it froze.
    bool isHaveFire = false;
    /// Where a jump returns to.
    Vector2 localPos;
};
