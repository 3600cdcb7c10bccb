/*
 * Moves an enemy through its flight: StartFly sets it on the path, and EndMove picks what follows.
 * An attack hands control to Enemy; otherwise the enemy chases the ship, waits for a hit or jumps
 * after a delay. Jump and EndJump form a loop, with EndJump arming the next jump. Stun and freeze
 * pause the object's tweens instead of ending them, so the flight picks up where it was held.
 */
#include "enemies/basic/enemy_fly.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/hangar.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/hits.h"
#include "enemies/movement/ship_pursuit.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"

namespace {

/// An attack only starts from where the player can see it.
constexpr float ATTACK_REACH = 3.5f;
constexpr float HOVER_HEIGHT = 3;
constexpr float JUMP_HASTE_PER_DIFFICULTY = 0.2f;

constexpr int STUN_BULLET = 20;
constexpr float STUN_SECONDS_BY_SKIN[] = {0.5f, 1, 1.5f};
constexpr float BOSS_FREEZE_SECONDS = 2;
constexpr float FREEZE_SECONDS = 3;

}  // namespace

// Read once on creation, so the value stays the same through each later StartFly.
void EnemyFly::OnCreate() {
    speedEnemySlow = CardSlowDown(Cards::SLOW_ENEMY.Get());
}

void EnemyFly::StartFly(const EnemyFlyObject& row, float timedelayFlyEndless) {
    // Tweens and timers left from an earlier flight would otherwise go on moving the enemy along
    // the new path.
    Tween::KillAll(Object());
    CancelAllScheduled();
    flight = row;
    delayFlyEndless = timedelayFlyEndless;
    checkHit = false;
    startCheckStun = false;
    checkStun = false;
    isHaveFire = false;
    Object().SetPosition(flight.paths.at(0));
    Move();
}

// A looping path reaches EndMove after ENDLESS_PASSES rounds, so attacks, jumps and stuns wait
// until then.
void EnemyFly::Move() {
    const PathKind kind = flight.isCuver ? PathKind::CatmullRom : PathKind::Straight;
    Tween::Path(Object(), flight.paths, flight.durationMove, kind)
        .SetEase(Ease::Linear)
        .SetLoops(flight.loopPath ? ShipPursuit::ENDLESS_PASSES : 1)
        .OnComplete(*this, [this] { EndMove(); });
}

// An attack rules out all the rest, and since startCheckStun then stays false, an attacker cannot
// be stunned. Of the next three, the first one set wins, while flyEndless is added on top.
void EnemyFly::EndMove() {
    if (StartAttack()) {
        return;
    }
    startCheckStun = true;
    if (flight.moveToChar) {
        MoveToChar();
    } else if (flight.hitTofly) {
        checkHit = true;
    } else if (flight.jumpToChar) {
        JumpAfter(flight.delayJump);
    }
    // A flyEndless of 4 gives the first jump after 5 seconds; later ones come every
    // delayFlyEndless after the return.
    if (flight.flyEndless > 0) {
        JumpAfter(flight.flyEndless + 1);
    }
}

// Returns true when Enemy has taken over. An aimer fires from wherever it is, but the others must
// be within 3.5 of the centre. Fast comes before teleport, and teleport before fly, when several
// are set.
bool EnemyFly::StartAttack() {
    if (enemy->typeEnemy == Enemy::AIMER_TYPE) {
        enemy->FireAimAttack();
        return true;
    }
    const bool teleports = enemy->isTeleAttack && !enemy->isShield;
    const bool hasAttack = enemy->isFast || teleports || enemy->isFlyAttack;
    if (!hasAttack || std::abs(Object().Position().x) > ATTACK_REACH) {
        return false;
    }
    // Must come before the attack starts, or the post would move with the enemy.
    enemy->LeavePost();
    if (enemy->isFast) {
        enemy->StartFastAttack();
    } else if (teleports) {
        enemy->StartTeleAttack();
    } else {
        enemy->StartFlyAttack();
    }
    return true;
}

// Each leg heads for where the ship was when the leg began, and its end starts the next one, so
// the enemy trails a moving ship. With no ship it tries again later.
void EnemyFly::MoveToChar() {
    const SceneObject* ship = ShipPursuit::Ship();
    if (!ship) {
        Schedule("MoveToChar", ShipPursuit::RETRY_SECONDS, [this] { MoveToChar(); });
        return;
    }
    // The random part can take off a whole second, so durationMoveToChar has to be more than 1.
    const float seconds = flight.durationMoveToChar + static_cast<float>(Random::Int(-1, 1));
    const Vector2 target =
        flight.newType ? ShipPursuit::PointNear(*ship, {Random::Float(-0.8f, 0.8f), HOVER_HEIGHT})
                       : ship->Position();
    Tween::Move(Object(), target, seconds)
        .SetEase(flight.newType ? Ease::InOutQuad : Ease::Linear)
        .OnComplete(*this, [this] { MoveToChar(); });
}

void EnemyFly::Jump() {
    // Kept in local terms, so that the enemy returns to its place in a parent that has moved
    // meanwhile.
    localPos = Object().LocalPosition();
    const SceneObject* ship = ShipPursuit::Ship();
    if (!ship) {
        return;
    }
    const float haste =
        JUMP_HASTE_PER_DIFFICULTY * static_cast<float>(GameManager::difficultLevelCampaign);
    // With a durationHit of 2, a slow-down of 0.1 and difficulty 2, the jump takes 2 * (1 + 0.1 -
    // 0.4) = 1.4 seconds.
    ShipPursuit::JumpAt(Object(), *ship, flight.durationHit * (1 + speedEnemySlow - haste))
        .OnComplete(*this, [this] {
            Tween::LocalMove(Object(), localPos, ShipPursuit::RETURN_SECONDS)
                .OnComplete(*this, [this] { EndJump(); });
        });
}

void EnemyFly::JumpAfter(float seconds) {
    Schedule("Jump", seconds, [this] { Jump(); });
}

void EnemyFly::EndJump() {
    if (flight.jumpToChar) {
        JumpAfter(flight.delayJump);
    }
    if (flight.hitTofly) {
        checkHit = true;
    }
    if (flight.flyEndless > 0) {
        JumpAfter(delayFlyEndless);
    }
}

void EnemyFly::TakeDmg() {
    // Cleared as it is read, so more hits during the jump do not start another; EndJump sets it
    // again.
    if (std::exchange(checkHit, false)) {
        Jump();
    }
}

void EnemyFly::OnOverlapEnter(Collider& other) {
    if (!other.HasTag(Tag::PLAYER_BULLET)) {
        return;
    }
    // Comes before the stun, so a jump set off by this same bullet is paused with the rest.
    TakeDmg();
    const auto* bullet = other.Object().Get<BulletController>();
    const int code = bullet ? bullet->GetTypeBullet() : 0;
    if (code == STUN_BULLET && startCheckStun) {
        // The clamp keeps the index inside the table: skin 5 would use the last entry, 1.5
        // seconds.
        Stun(STUN_SECONDS_BY_SKIN[std::clamp(ItemManager::indexSkinSpaceship7, 0, 2)]);
    } else if (code == BulletController::BULLET_MINISHIP6) {
        BeFrozen(enemy->boss ? BOSS_FREEZE_SECONDS : FREEZE_SECONDS);
    }
}

void EnemyFly::Stun(float delay) {
    if (!std::exchange(checkStun, true)) {
        Tween::PauseAll(Object());
        Schedule("CancelStun", delay, [this] { CancelStun(); });
    }
}

void EnemyFly::CancelStun() {
    Tween::ResumeAll(Object());
    checkStun = false;
}

void EnemyFly::BeFrozen(float delay) {
    if (std::exchange(enemy->checkFrozen, true)) {
        return;
    }
    PoolUtils::Spawn("EffHitBull8Skin1", Object().Position() + Hits::ABOVE);
    // Remembers that it was firing, so that the thaw does not give a gun to an enemy that was not.
    // The repeat timer runs on, but Fire spawns nothing while isFire is false.
    if (std::exchange(enemy->isFire, false)) {
        isHaveFire = true;
    }
    // A boss's mover is on this same object, so this holds it too.
    Tween::PauseAll(Object());
    if (!enemy->boss) {
        enemy->ShowFrozen();
    }
    Schedule("CancelFrozen", delay, [this] { CancelFrozen(); });
}

void EnemyFly::CancelFrozen() {
    Tween::ResumeAll(Object());
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    PoolUtils::Spawn("EffHitBull7", Object().Position());
    if (isHaveFire) {
        enemy->isFire = true;
        // Goes through the usual start delay, and FireLoop adds no second timer if the old one is
        // still running.
        enemy->ActiveFire();
    }
    if (!enemy->boss) {
        if (enemy->frozenObj) {
            enemy->frozenObj->SetActive(false);
        }
        enemy->StartAnim();
    }
    enemy->checkFrozen = false;
}
