/*
 * Runs a bomb enemy's life as two independent sequences, both started on enabling. One raises and
 * lowers the shield without end; the other waits, moves, drops, fires and finally withdraws the
 * enemy.
 */
#include "enemies/basic/enemy_special.h"

#include "core/pools/pool_utils.h"
#include "enemies/basic/enemy.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"

namespace {

constexpr float LOWEST_BURST = -2.5f;
constexpr float HIGHEST_BURST = 1.5f;

}  // namespace

void EnemySpecial::OnEnable() {
    // The burst hides the body, so an enemy that is enabled again needs it shown again.
    body->SetActive(true);
    if (animBomb) {
        animBomb->SetEnabled(false);
    }
    if (isShield) {
        Start(CycleShield());
    }
    if (isDestroyAtt) {
        Start(Attack());
    }
}

Sequence EnemySpecial::CycleShield() {
    // Starts lowered: with a `timeDelayShield` of 2 the shield is up from 2 to 4 seconds, then
    // down until 6.
    for (bool raised = false;; raised = !raised) {
        objShield->SetActive(raised);
        co_await Seconds(timeDelayShield);
    }
}

Sequence EnemySpecial::Attack() {
    co_await Seconds(timeDelayStartMove);
    Tween::MoveY(Object(), posYStart, 1);
    co_await Seconds(timeStartMove);
    if (animBomb) {
        animBomb->SetEnabled(true);
    }
    const float posYEnd = Random::Float(LOWEST_BURST, HIGHEST_BURST);
    Tween::MoveY(Object(), posYEnd, timeDelayDestroy);
    co_await Seconds(timeDelayDestroy);
    body->SetActive(false);
    PoolUtils::Spawn("EffHitBull8", Object().Position());
    gunAttack->StartShotRoutine();
    co_await Seconds(0.1f);
    enemy->SetHealth(0);
    enemy->Withdraw();
}
