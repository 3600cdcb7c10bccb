/*
 * Turns contacts with bullets, lasers, balls and blasts into lost health. A bullet goes through
 * DamageOf and Hurt, then CheckDie, and is spent last; a laser has its own way in and calls Die
 * itself. Balls and clearing blasts can remove an enemy straight through Des, which skips the
 * score and loot that Die hands out. Hurt does not look for death, so whoever calls it must do so
 * afterwards.
 */
#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/enemy_fly.h"
#include "enemies/basic/hits.h"
#include "enemies/effects/hit_flash.h"
#include "engine/physics/collider.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship10_controller.h"

namespace {

// A weakening blast finishes off the nearly dead and leaves the others this share.
constexpr float BLAST_KILLS_UP_TO_HP = 10;
// An enemy with 10 health drops to 0, and one with 20 is left with 14.
constexpr float BLAST_SPARES_SHARE = 0.7f;

}  // namespace

void Enemy::OnOverlapEnter(Collider& other) {
    if (isRemoved) {
        return;
    }
    if (other.HasTag(Tag::PLAYER_BULLET)) {
        // The health test keeps a second bullet from hitting an enemy that is already at zero. A
        // bullet refused here is not spent by this method.
        if (GameManager::state == GameManager::State::Playing && hp > 0 && !protectByShield) {
            DoCollideWithBullet(other);
        }
    } else if (hasDied && hp <= 0) {
        return;
    } else if (other.HasTag(Tag::PROTECTIVE_BALL)) {
        HitByBall(other.Object());
    } else if (other.HasTag(Tag::DESTROY_ALL) && !bossMove) {
        SpawnExplosion();
        Des();
    } else if (other.HasTag(Tag::ENEMY_DESTROY_ALL) && !bossMove) {
        SetHealth(hp <= BLAST_KILLS_UP_TO_HP ? 0 : hp * BLAST_SPARES_SHARE);
        CheckDie();
    }
}

// Returns the health left, which is set to 0 before CheckDie when the blow was larger than needed.
float Enemy::TakeDame(int dame) {
    SetHealth(hp - static_cast<float>(dame));
    if (flash) {
        flash->Flash();
    }
    if (hp <= 0) {
        SetHealth(0);
        CheckDie();
    }
    return hp;
}

void Enemy::TakeDamageByLazer(float dmg, float dmgPercentatePerBoss) {
    const bool isShielded = objShield && objShield->IsActiveInHierarchy();
    if (isShielded || !Object().IsActiveInHierarchy() || hp <= 0) {
        return;
    }
    // A laser calls this itself to set off a waiting jump; for bullets, EnemyFly does it in its
    // own overlap handler.
    if (eFly) {
        eFly->TakeDmg();
    }
    // A boss with a maxHp of 2000 loses 100 at 5 percent. A share of 0 falls back to the flat
    // damage.
    const float share = boss ? maxHp * dmgPercentatePerBoss / 100 : 0;
    Hurt(share != 0 ? share : dmg);
    SpawnMiniByBoss();
    // A laser's kill gives no quest item.
    if (CanDie()) {
        Die();
    }
}

void Enemy::DoCollideWithBullet(Collider& other) {
    auto* bullet = other.Object().Get<BulletController>();
    if (!bullet) {
        return;
    }
    Hurt(DamageOf(*bullet));
    if (boss || enemy18) {
        Hits::ShowArmourHit(other.Object().Position());
    }
    CheckDie();
    SpawnMiniByBoss();
    // Comes last, since spending may weaken or stop the bullet whose damage and position are read
    // above.
    Spend(*bullet);
}

// Percentages are taken of maxHp, not of the health left: 4 percent of 250 is 10 before the card
// step. When both percentages are 0, a flat figure is used, and a dmgPerEnemy of 0 falls back to
// dmg.
float Enemy::DamageOf(const BulletController& bullet) const {
    if (!Hits::IsSappingWeapon()) {
        return bullet.dmg;
    }
    if (bullet.dmgPercentagePerEnemy == 0 && bullet.dmgPercentagePerBoss == 0) {
        return boss || bullet.dmgPerEnemy == 0 ? bullet.dmg : bullet.dmgPerEnemy;
    }
    const float percent = boss ? bullet.dmgPercentagePerBoss : bullet.dmgPercentagePerEnemy;
    float damage = percent * maxHp / 100;
    BulletController::CalculateCardDamage(damage);
    return damage;
}

void Enemy::Hurt(float damage) {
    SetHealth(hp - damage);
    if (BossWorld) {
        // The whole blow is added, even the part beyond the health that was left.
        ItemManager::totalDameInTurn += damage;
    }
    if (flash) {
        flash->Flash();
    }
    if (!checkTake) {
        TakeDmg();
    }
}

// Against a boss each bullet stops. Against others the two special kinds fly on with less damage.
void Enemy::Spend(BulletController& bullet) {
    if (!boss && bullet.InvisibleBullet()) {
        bullet.DecreaseDamageAfterHitEnemy(PlayerController::DECREASE_DAMAGE_AFTER_HIT_ENEMY);
    } else if (!boss && bullet.GetTypeBullet() == BulletController::BULLET_MINISHIP7) {
        bullet.ReduceDmgMini7();
        Hits::Show("EffHitBull8Skin1", Object().Position());
    } else {
        Hits::Stop(bullet);
    }
}

void Enemy::HitByBall(SceneObject& ball) {
    BulletController::SpawnImpact("Explosion", Object().Position(), 0, ImpactType::DeadExplosion);
    Hits::BurstBall(ball);
    if (!bossMove) {
        Des();
        return;
    }
    // A ball without this component does no damage, but the hit reaction and the death check still
    // follow.
    if (const auto* protector = ball.Get<BallProtectShip10>()) {
        SetHealth(hp - protector->dmg);
    }
    if (!checkTake) {
        TakeDmg();
    }
    CheckDie();
}

void Enemy::TakeDmg() {
    // Set before the hop begins, so that Hurt does not start another one while it lasts.
    checkTake = true;
    if (boss || Object().ChildCount() == 0) {
        return;
    }
    Hits::Hop(Object().Child(0)).OnComplete(*this, [this] { EndTake(); });
    if (Hits::IsSappingWeapon()) {
        Hits::Show("EffHitBull8", Object().Position() + Hits::ABOVE);
    }
}
