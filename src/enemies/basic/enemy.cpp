/*
 * Readies an enemy for each life and keeps its health, health bar and animation in step. OnCreate
 * finds the parts, OnEnable clears what the last use left behind, and OnFirstFrame does the boss
 * set-up. For a spawned enemy SetInfo must run before StartNew, which works out maxHp from hp and
 * starts firing and the shield from the flags. SetHealth is the usual way to change hp, as it lets
 * a derived class adjust the change and updates the bar, whereas SetHealthMult rescales hp
 * directly.
 */
#include "enemies/basic/enemy.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/waves/spawn_enemy.h"
#include "battle/world_boss/world_boss_config.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/state/game_state.h"
#include "core/widgets/image_change.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/enemy_fly.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/effects/hit_flash.h"
#include "enemies/effects/zel_progress_bar.h"
#include "enemies/patterns/vorn_spaceship.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float MAX_HP_PER_DIFFICULTY = 0.4f;
constexpr float FROZEN_ATTACKER_HP_FACTOR = 2;
constexpr float SPECIAL_SKIN_HP_FACTOR = 1.15f;
constexpr float SOONEST_ANIMATION_SECONDS = 0.7f;
constexpr float USUAL_LATEST_ANIMATION_SECONDS = 2;

}  // namespace

void Enemy::OnCreate() {
    mAnimatior = Object().GetInChildren<Animator>();
    childrenTrans = mAnimatior ? &mAnimatior->Object() : nullptr;
    eFly = Object().Get<EnemyFly>();
    flash = Object().Get<HitFlash>();
    if (Object().ChildCount() > 0) {
        restPosition = Object().Child(0).LocalPosition();
    }
    if (boss && BossWorld) {
        // Set before SetHealth, which scales the bar by hp / maxHp. The two figures are separate
        // because a world boss can begin with part of its health gone.
        maxHp = static_cast<float>(GAMESTATE::bossWorld.startHp);
        SetHealth(static_cast<float>(GAMESTATE::bossWorld.currHp));
    }
    if (!boss && !enemy18 && !enemyOld) {
        boxCollider = Object().Get<Collider>();
    }
    loopFastAttack = Random::Float(3, 6);
    speedSlowPer = CardSlowDown(Cards::SLOW_BULLET.Get());
}

void Enemy::OnEnable() {
    isRemoved = false;
    if (boss) {
        Start(CheckUpdateHP());
    }
    for (SpriteRenderer* sprite : BodySprites()) {
        sprite->color = white;
    }
    if (frozenObj) {
        frozenObj->SetActive(false);
    }
    if (!boss && !enemy18) {
        Object().SetLocalScale(1);
    }
    // The pool cut its last hop short.
    if (!boss && checkTake && Object().ChildCount() > 0) {
        // checkTake still being true means that the hit reaction never reached its end, so the
        // child goes back to the place noted in OnCreate.
        Object().Child(0).SetLocalPosition(restPosition);
        EndTake();
    }
}

void Enemy::OnFirstFrame() {
    bossMove = Object().Get<BossMove>();
    if (bossMove) {
        ++SpawnEnemy::count;
    }
    checkTake = false;
    if (boss || enemyOld) {
        spaceShip = Object().Get<VornSpaceship>();
    }
    if (boss) {
        StartBoss();
    }
    if (timeDelayAnim != NO_FIRST_ANIMATION) {
        StartAnimLater();
    }
}

void Enemy::OnDisable() {
    // ShowFrozen stops the animator by setting its speed to 0; without this reset a reused enemy
    // could come back still stopped.
    if (mAnimatior) {
        mAnimatior->speed = 1;
    }
    checkFrozen = false;
}

void Enemy::StartBoss() {
    if (isShield) {
        Start(WaitDelayShield());
    }
    // A world boss already has its maximum from OnCreate, and its present hp may be lower, so it
    // must not be copied over.
    if (!BossWorld) {
        maxHp = hp;
    }
    ArmMiniShipGift();
}

void Enemy::SetInfo(int hitPoints, int percentDrop, int point, float delayFireStart,
                    float bulletSpeed, bool fires, bool loops, float loopTime, bool shielded,
                    float timeDelayShield, bool freezes, int type, float shotJitter) {
    SetHealth(static_cast<float>(hitPoints));
    dropBonus = true;
    percentBonus = percentDrop;
    pointForDie = point;
    speedBullet = bulletSpeed;
    isFire = fires;
    isLoop = loops;
    isShield = shielded;
    delayTimeShield = timeDelayShield;
    timeLoop = loopTime;
    isFrozenAttack = freezes;
    delayStartFire = delayFireStart;
    typeEnemy = type;
    checkTake = false;
    if (shotJitter != 0) {
        randomTimeShot = Random::Float(-shotJitter, shotJitter);
    }
}

void Enemy::StartNew(float timeFlyEnd, int /*color*/) {
    // Cleared before the check below, so an aimer does not start the ordinary StartFire sequence.
    if (typeEnemy == AIMER_TYPE) {
        isFire = false;
    }
    ShowLook();
    StartAnimLater();
    if (isFire) {
        Start(StartFire(timeFlyEnd));
    }
    SetShield(false);
    if (isShield) {
        Start(WaitDelayShield());
    }
    RollAttacks();

    const auto difficulty = static_cast<float>(GameManager::difficultLevelCampaign);
    // The factors multiply: an hp of 100 at difficulty 2, with the frozen attack and the special
    // skin, gives 100 * 1.8 * 2 * 1.15 = 414.
    maxHp = hp * (1 + MAX_HP_PER_DIFFICULTY * difficulty);
    maxHp *= isFrozenAttack ? FROZEN_ATTACKER_HP_FACTOR : 1;
    maxHp *= ItemManager::isSpecialSkin ? SPECIAL_SKIN_HP_FACTOR : 1;
    if (fxFrozenAtt) {
        fxFrozenAtt->SetActive(isFrozenAttack);
    }
}

void Enemy::SetAll(const Enemy& ene) {
    SetHealth(ene.hp);
    dropBonus = ene.dropBonus;
    percentBonus = ene.percentBonus;
    pointForDie = ene.pointForDie;
}

void Enemy::UpHp(int lvl) {
    // At level 23 this is 3 * 2 + 7 - 3 = 10. It is added to the present hp, and the sum becomes
    // the new maximum.
    const int raise = 3 * (lvl / 10) + 7 - lvl % 10;
    SetHealth(hp + static_cast<float>(raise));
    maxHp = hp;
}

void Enemy::SetHealth(float value) {
    const float before = hp;
    // OnHpChanged gets the change, not the new value, and its answer is what counts, so an
    // override can alter or refuse damage.
    hp = OnHpChanged(value - hp);
    // Going from 0 to 0 keeps hasDied, so setting a dead enemy to 0 again cannot let it die twice.
    if (before > 0 || hp > 0) {
        hasDied = false;
    }
    // A bar hidden at 0 is not shown again from here, even when health rises.
    if (!healthBar || !healthBar->Object().IsActiveSelf()) {
        return;
    }
    if (maxHp > 0) {
        healthBar->SetProgress(hp / maxHp);
    }
    if (hp <= 0) {
        healthBar->Object().SetActive(false);
    }
}

void Enemy::SetHealthMult(float healthMult) {
    if (oriMaxHP == 0) {
        oriMaxHP = std::max(maxHp, hp);
    }
    // The fraction of health left is kept. With 50 of 200, a multiplier of 3 gives 150 of 600, and
    // a later 2 gives 100 of 400, since oriMaxHP stays 200. An hp above the maximum, or no maximum
    // at all, counts as full.
    const float share = hp > maxHp || maxHp <= 0 ? 1 : hp / maxHp;
    maxHp = oriMaxHP * healthMult;
    hp = maxHp * share;
}

// Started for bosses only, and loops without an end of its own. It lifts a negative hp to 0 and
// redraws hpBoss each frame, so hp written without SetHealth still shows there.
Sequence Enemy::CheckUpdateHP() {
    while (true) {
        if (hp < 0) {
            SetHealth(0);
        }
        if (hpBoss && maxHp > 0) {
            hpBoss->SetLocalScale({hp / maxHp, 1});
        }
        co_await NextFrame();
    }
}

void Enemy::ShowLook() {
    if (auto* looks = sprBody ? sprBody->Object().Get<ImageChange>() : nullptr) {
        looks->ChangeAll(typeEnemy, false);
    }
}

void Enemy::StartAnimLater() {
    const float latest = timeDelayAnim == 0 ? USUAL_LATEST_ANIMATION_SECONDS : timeDelayAnim;
    // OnFirstFrame and StartNew can both ask for a start; cancelling by name leaves only the later
    // request. With a timeDelayAnim of 0 the wait is between 0.7 and 2 seconds.
    CancelScheduled("StartAnim");
    Schedule("StartAnim", Random::Float(SOONEST_ANIMATION_SECONDS, latest), [this] {
        // Checked when the wait ends, because the enemy may have been frozen meanwhile and
        // StartAnim would set the animator's speed back to 1.
        if (!checkFrozen) {
            StartAnim();
        }
    });
}

void Enemy::StartAnim() {
    if (mAnimatior) {
        mAnimatior->SetInt("state", 1);
        mAnimatior->speed = 1;
    }
}

void Enemy::StopAnim() {
    if (mAnimatior) {
        mAnimatior->speed = 0;
    }
}

void Enemy::ShowFrozen() {
    // Without pictures to choose from, frozenSpr keeps its sprite, and the overlay and the stopped
    // animation still apply.
    if (frozenSpr && !sprFrozen.empty()) {
        const int randomFrozen = Random::Int(0, static_cast<int>(sprFrozen.size()));
        frozenSpr->sprite = sprFrozen[randomFrozen];
    }
    if (frozenObj) {
        frozenObj->SetActive(true);
    }
    StopAnim();
}

std::vector<SpriteRenderer*> Enemy::BodySprites() const {
    std::vector<SpriteRenderer*> sprites{sprBody.Get(), sprLeft.Get(), sprRight.Get()};
    // The three parts are optional, so absent ones are dropped here and callers can use each
    // pointer without a check.
    std::erase(sprites, nullptr);
    return sprites;
}
