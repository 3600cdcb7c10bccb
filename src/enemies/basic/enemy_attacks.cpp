/*
 * Rolls which special attacks an enemy carries, runs each as a timed sequence and puts the enemy
 * back in order afterwards. RollAttacks sets the flags that the dive and teleport starters test.
 * The moving attacks share isCheckReturn: it is off while the enemy is away and on once MoveToPost
 * has brought it back, so that OnFrame keeps it with a post that moves. LeavePost must come before
 * such an attack, and EndAttacks before the enemy is used again, because one takes the post out of
 * the enemy and the other puts it back.
 */
#include <algorithm>
#include <cmath>

#include "battle/flow/game_manager.h"
#include "battle/flow/hostile_sounds.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/state/game_state.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/e_bull.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/hits.h"
#include "enemies/loot/loot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float SHORTEST_FIRE_PERIOD = 0.1f;
constexpr float DIVE_WARNING_SECONDS = 1;
constexpr float DIVE_BOTTOM = -8;
/// A diver whose post is further out than this could never be shot there.
constexpr float POST_REACH = 4;

struct Drop {
    float least;
    float most;
};
/// How far below its start each point of the fly attack's curve lies.
constexpr Drop FLY_DROPS[] = {{1, 4}, {2, 6}, {1, 8}, {4, 10}, {4, 12}};

void Show(const Ref<SceneObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// A ceiling of 0 fails before any roll is made, so even a roll of 0 cannot pass it.
bool Succeeds(float ceiling) {
    return ceiling != 0 && Loot::RollPercent() <= ceiling;
}

// The body's switch to idle tests for state 1, so a teleport holds state 2 until it is over.
void SetTeleportPose(Animator* animator, int state, bool isHide, bool isShow) {
    if (animator) {
        animator->SetInt("state", state);
        animator->SetBool("isHide", isHide);
        animator->SetBool("isShow", isShow);
    }
}

}  // namespace

// Clears the results of the enemy's last life first. An empty randomFireSpecial means that no
// death shot was rolled.
void Enemy::RollAttacks() {
    randomFireSpecial.reset();
    isFast = false;
    isTeleAttack = false;
    isCheckReturn = false;
    // Nothing is armed in this mode; FireDeathShot makes its own roll at the moment of death.
    if (ItemManager::isSpecialMode) {
        return;
    }
    const AttackOdds odds = EnemyAttackOdds();
    maxRandomFire = odds.maxRandomFire;
    // The roll is kept and compared again at death, so the aura marks those that will pass. With a
    // ceiling of 15, a roll of 12 shows it and a roll of 40 hides it.
    if (maxRandomFire != 0) {
        randomFireSpecial = Loot::RollPercent();
        Show(fxFire, *randomFireSpecial <= maxRandomFire);
    }
    if (typeEnemy != AIMER_TYPE) {
        isFast = Succeeds(odds.maxFastAttack);
        isTeleAttack = Succeeds(odds.maxTeleAttack);
    }
}

void Enemy::EndAttacks() {
    // LeavePost may have left the post with the enemy's parent, where it would stay behind when
    // the enemy goes.
    if (posReturn) {
        posReturn->SetParent(&Object());
        posReturn->SetLocalPosition({0, 0});
    }
    if (isTeleAttack && childrenTrans) {
        childrenTrans->SetLocalScale(1);
    }
    // A teleport cut off halfway leaves the collider disabled, and the next life could not be hit.
    if (boxCollider) {
        boxCollider->SetEnabled(true);
    }
    if (flyWeapon) {
        flyWeapon->Object().SetActive(false);
    }
    SetShield(false);
    Show(fxFire, false);
    Show(fxFrozenAtt, false);
    isShield = false;
    isCheckReturn = false;
}

// As a child of the enemy the post would travel along with it, and there would be no place to come
// back to.
void Enemy::LeavePost() {
    if (posReturn) {
        posReturn->SetParent(Object().Parent());
    }
}

void Enemy::OnFrame() {
    if (isCheckReturn && posReturn && Object().LocalPosition().x != posReturn->Position().x) {
        // The last glide is killed first, or a new one would pile up on it in each frame that the
        // post moves.
        returnMove.Kill();
        returnMove = MoveToPost(0.2f);
    }
}

// The target is read once, so a post that moves on during the glide is missed by a little, which
// OnFrame then makes up. With no post the enemy glides to where it already is, and the completion
// callback still gets its turn.
Tween Enemy::MoveToPost(float seconds) {
    const Vector2 post = posReturn ? posReturn->Position() : Object().Position();
    return Tween::Move(Object(), post, seconds).SetEase(Ease::Linear);
}

// The flag and the object must change together: bullets are turned away by protectByShield, but
// the laser looks at whether objShield is active.
void Enemy::SetShield(bool raised) {
    Show(objShield, raised);
    protectByShield = raised;
}

// The shield starts down. With a delay of 2 it is down for 2 seconds, then up for 2, and isShield
// is read again once per 4-second round.
Sequence Enemy::WaitDelayShield() {
    while (isShield) {
        co_await Seconds(delayTimeShield);
        SetShield(true);
        co_await Seconds(delayTimeShield);
        SetShield(false);
    }
}

void Enemy::ActiveFire() {
    Start(StartFire(0));
}

Sequence Enemy::StartFire(float delaytime) {
    co_await Seconds(delayStartFire + delaytime);
    if (isLoop) {
        FireLoop();
    } else {
        Fire();
    }
}

void Enemy::FireLoop() {
    // A freeze only silences the repeat, so a thaw may find it still running.
    if (isFire && !IsScheduled("Fire")) {
        // The floor keeps a negative randomTimeShot from giving a period of zero or less: 0.3 -
        // 0.4 becomes 0.1.
        const float period = std::max(timeLoop + randomTimeShot, SHORTEST_FIRE_PERIOD);
        ScheduleRepeating("Fire", 0, period, [this] { Fire(); });
    }
}

void Enemy::Fire() {
    auto* bullet = isFire ? PoolUtils::Spawn<EBull>("BullEnemy", Object().Position()) : nullptr;
    if (bullet) {
        // Difficulty 0, 1 and 2 add 0.1, 0.3 and 0.5. At difficulty 1, a speedBullet of 4 with a
        // speedSlowPer of 0.2 gives 4 * 1.1 = 4.4.
        const float haste = static_cast<float>(2 * GameManager::difficultLevelCampaign + 1) / 10;
        bullet->speed = speedBullet * (1 + haste - speedSlowPer);
    }
}

void Enemy::FireAimAttack() {
    if (vornAimFire && Object().IsActiveInHierarchy()) {
        vornAimFire->StartShotRoutine();
    }
}

void Enemy::StartFastAttack() {
    if (isFast) {
        Start(FastAttack());
    }
}

// With a loopFastAttack of 2, the dive begins 0.4 + 2 + 1 = 3.4 seconds after the start. The
// shield goes up just before the dive and stays up until the enemy is back at its post.
Sequence Enemy::FastAttack() {
    const auto swell = [this](float scale, Color tint, float seconds) {
        Tween::Scale(Object(), scale, seconds);
        for (SpriteRenderer* sprite : BodySprites()) {
            Tween::Tint(*sprite, tint, seconds);
        }
    };
    co_await Seconds(0.4f);
    isCheckReturn = false;
    co_await Seconds(loopFastAttack);
    swell(1.2f, red, DIVE_WARNING_SECONDS);
    co_await Seconds(DIVE_WARNING_SECONDS);
    swell(1, white, 0.2f);
    SetShield(true);
    Tween::MoveY(Object(), DIVE_BOTTOM, 0.8f).SetEase(Ease::InQuad).OnComplete(*this, [this] {
        ReturnFromDive();
    });
}

void Enemy::ReturnFromDive() {
    Object().SetLocalPosition(posReFastAttack);
    MoveToPost(1.5f).OnComplete(*this, [this] {
        isCheckReturn = true;
        SetShield(false);
        // Des counts this as a kill, though without the score and loot of Die. A post at x 4.5
        // ends the enemy, while one at -3.9 lets it dive again.
        if (posReturn && std::abs(posReturn->Position().x) > POST_REACH) {
            Des();
        } else {
            StartFastAttack();
        }
    });
}

void Enemy::StartTeleAttack() {
    if (isTeleAttack) {
        Start(TeleAttack());
    }
}

// Repeats until the sequence is stopped. The collider is off from the first SetPresent to the
// second, which is 3.1 seconds, and the spot is marked 1 second before the enemy appears there.
Sequence Enemy::TeleAttack() {
    while (true) {
        co_await Seconds(3);
        isCheckReturn = false;
        SetTeleportPose(mAnimatior.Get(), 2, true, false);
        co_await Seconds(1);
        // Comes before the move, so that the effect plays at the old place.
        SetPresent(false);
        const Vector2 newPosTele{Random::Float(-3, 3), Random::Float(-6, -2)};
        co_await Seconds(0.6f);
        Object().SetPosition(newPosTele);
        co_await Seconds(1.5f);
        PoolUtils::Spawn("FxNotiTele", newPosTele);
        co_await Seconds(1);
        // Placed again because a moving parent would have carried it off the marked spot in the
        // 2.5 seconds since.
        Object().SetPosition(newPosTele);
        SetPresent(true);
        SetTeleportPose(mAnimatior.Get(), 2, true, true);
        co_await Seconds(0.6f);
        SetTeleportPose(mAnimatior.Get(), 1, false, false);
        co_await Seconds(1);
        // Runs during the next round's 3-second wait, which leaves about 2 seconds of following
        // the post.
        MoveToPost(1).OnComplete(*this, [this] { isCheckReturn = true; });
    }
}

void Enemy::SetPresent(bool present) {
    HostileSounds::PlaySoundFx(GAMESTATE::SOUND_TELEPORT);
    Hits::Show("FxEnemyTele", Object().Position());
    if (boxCollider) {
        boxCollider->SetEnabled(present);
    }
    Show(fxFrozenAtt, present && isFrozenAttack);
}

// The weapon is tested here once, and FlyAttack then uses it without asking.
void Enemy::StartFlyAttack() {
    if (flyWeapon) {
        Start(FlyAttack());
    }
}

Sequence Enemy::FlyAttack() {
    while (true) {
        co_await Seconds(1);
        flyWeapon->Object().SetActive(true);
        flyWeapon->StartShotRoutine();
        std::vector<Vector2> paths;
        // Each drop is measured from the same start height, not from the point before. From y 3,
        // the third point lies between 2 and -5, so the curve may also climb.
        for (const auto& [least, most] : FLY_DROPS) {
            const float x = Random::Float(-POST_REACH, POST_REACH);
            paths.emplace_back(x, Object().Position().y - Random::Float(least, most));
        }
        Tween::Path(Object(), paths, 5, PathKind::CatmullRom)
            .SetEase(Ease::Linear)
            .OnComplete(*this, [this] {
                MoveToPost(1.5f).OnComplete(*this, [this] { isCheckReturn = true; });
            });
        // The path takes 5 seconds and the return 1.5, so the gun goes quiet half a second after
        // the enemy is back.
        co_await Seconds(7);
        flyWeapon->Object().SetActive(false);
        isCheckReturn = false;
        co_await Seconds(2);
    }
}
