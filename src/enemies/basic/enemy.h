// Anything but a stone that the ship can shoot down: its hit points, the ways it is hurt, its
// attacks, and its death with the score and drops. Bosses and their parts derive from it; an
// override calls this class's version first unless it means to replace it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Animator;
class BossMove;
class BulletController;
class Collider;
class EnemyFly;
class HitFlash;
class SpriteRenderer;
class VornShotCtrl;
class VornSpaceship;
class ZelProgressBar;

/// The picture of a wave's enemy of that look. Every look is on the same atlas page.
Sprite EnemyPicture(int look);

class Enemy : public Component {
public:
    static constexpr std::string_view ANIM_DAMAGE_TRIGGER = "Damage";
    // The two values of `typeEnemy` that are more than a look.
    static constexpr int BOMB_TYPE = 11;
    static constexpr int AIMER_TYPE = 12;
    static constexpr float NO_FIRST_ANIMATION = -1;

    // What it is, set by its template.
    /// A boss or a part of one.
    bool boss = false;
    bool BossWorld = false;
    /// Shows the boss's hit effect and keeps its own scale.
    bool enemy18 = false;
    /// Placed by hand: destroyed rather than pooled, never counted, and explodes through
    /// `spaceShip`.
    bool enemyOld = false;
    bool isFlyAttack = false;
    /// The longest wait before its animation starts; 0 means two seconds.
    float timeDelayAnim = 0;
    /// What a dying boss destroys instead of its parent.
    Ref<SceneObject> parentDes;

    // Its parts. Each may be absent, and the feature then goes without it.
    Ref<ZelProgressBar> healthBar;
    /// A boss's bar, scaled by the fraction of health left.
    Ref<SceneObject> hpBoss;
    Ref<SpriteRenderer> sprBody;
    Ref<SpriteRenderer> sprLeft;
    Ref<SpriteRenderer> sprRight;
    /// The body's tint at rest, and as the warning of a dive.
    Color white = Color::WHITE;
    Color red = Color::RED;
    Ref<SceneObject> objShield;
    Ref<SceneObject> frozenObj;
    Ref<SpriteRenderer> frozenSpr;
    std::vector<Sprite> sprFrozen;
    Ref<SceneObject> fxFrozenAtt;
    /// Warns that its death shot is armed.
    Ref<SceneObject> fxFire;
    /// The post that its attacks return to.
    Ref<SceneObject> posReturn;
    /// The local position at which it comes back in after a dive.
    Vector2 posReFastAttack;
    Ref<VornShotCtrl> vornAimFire;
    Ref<VornShotCtrl> flyWeapon;
    /// The death shot. Only what it fires at once gets out before the enemy is gone.
    Ref<VornShotCtrl> fireSpecial;

    // Found on its own object.
    Ref<VornSpaceship> spaceShip;
    Ref<Animator> mAnimatior;
    Ref<SceneObject> childrenTrans;
    Ref<Collider> boxCollider;
    Ref<EnemyFly> eFly;
    Ref<BossMove> bossMove;

    /// Only set-up writes it directly; damage and healing go through `SetHealth`. Dead at 0.
    float hp = 0;
    float maxHp = 0;
    /// The maximum before any health multiplier; 0 until the first.
    float oriMaxHP = 0;
    bool dropBonus = false;
    int percentBonus = 0;
    int pointForDie = 0;
    int typeEnemy = 0;

    bool isFire = false;
    bool isLoop = false;
    float speedBullet = 0;
    float delayStartFire = 0;
    float timeLoop = 0;
    float randomTimeShot = 0;
    bool isShield = false;
    float delayTimeShield = 0;
    /// Its end freezes the ship's gun.
    bool isFrozenAttack = false;
    // Rolled at each spawn: it dives, or it teleports.
    bool isFast = false;
    bool isTeleAttack = false;

    /// The player's bullets do nothing meanwhile.
    bool protectByShield = false;
    /// A hit reaction is running.
    bool checkTake = false;
    bool checkFrozen = false;

    // A spawn is `SetInfo`, then `EnemyFly::StartFly`, then `StartNew`.
    void SetInfo(int hitPoints, int percentDrop, int point, float delayFireStart, float bulletSpeed,
                 bool fires, bool loops, float loopTime, bool shielded, float timeDelayShield,
                 bool freezes, int type, float shotJitter);
    void StartNew(float timeFlyEnd, int color);
    void SetAll(const Enemy& ene);
    void UpHp(int lvl);

    float health() const { return hp; }
    /// Raising it above 0 begins a new life, in which it can die again.
    void SetHealth(float value);
    /// Scales the first maximum, so that repeated calls do not compound.
    void SetHealthMult(float healthMult);

    /// A boss loses that percentage of its maximum instead, unless it is 0.
    void TakeDamageByLazer(float dmg, float dmgPercentatePerBoss);
    /// Answers the hit points left.
    virtual float TakeDame(int dame);
    /// Runs the death, once a life, if no hit points are left.
    void CheckDie();
    /// Removes a dead or cleared enemy, once a spawn, and counts it off its wave.
    virtual void Des();
    /// Takes it out of play with none of a kill's consequences but the wave's count.
    void Withdraw();
    bool IsRemoved() const { return isRemoved; }
    bool DropBonusTryShip();

    void ActiveFire();
    void FireAimAttack();
    void StartFastAttack();
    void StartTeleAttack();
    void StartFlyAttack();
    /// Leaves the post where the enemy is now, to return to after each attack.
    void LeavePost();
    void ShowFrozen();
    void StartAnim();
    void StopAnim();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnOverlapEnter(Collider& other) override;

protected:
    /// Answers the new hit points.
    virtual float OnHpChanged(float delta) { return hp + delta; }
    virtual void DoCollideWithBullet(Collider& other);
    /// The hit reaction.
    virtual void TakeDmg();
    virtual void SpaceshipExplode();
    virtual void BossDes();
    /// Removes a dead boss.
    virtual void ObjBossDes(bool disableOnly, float destroyDelay);

private:
    // Set-up.
    void StartBoss();
    void ShowLook();
    void StartAnimLater();
    Sequence CheckUpdateHP();
    std::vector<SpriteRenderer*> BodySprites() const;

    // Damage.
    float DamageOf(const BulletController& bullet) const;
    void Hurt(float damage);
    void Spend(BulletController& bullet);
    void HitByBall(SceneObject& ball);
    void EndTake() { checkTake = false; }

    // Death.
    bool CanDie() const { return hp <= 0 && !hasDied && !isRemoved; }
    void Die();
    void SpawnExplosion();
    void SpawnQuest();
    void Drop();
    void ArmMiniShipGift();
    void SpawnMiniByBoss();
    void CountKill();
    void FreezeShipsGun();
    void FireDeathShot();

    // Attacks.
    void RollAttacks();
    void EndAttacks();
    void SetShield(bool raised);
    Sequence WaitDelayShield();
    Sequence StartFire(float delaytime);
    void FireLoop();
    void Fire();
    Sequence FastAttack();
    void ReturnFromDive();
    Sequence TeleAttack();
    void SetPresent(bool present);
    Sequence FlyAttack();
    Tween MoveToPost(float seconds);

    Ref<HitFlash> flash;
    Vector2 restPosition;
    Tween returnMove;
    bool hasDied = false;
    bool isRemoved = false;
    bool isCheckReturn = false;
    /// The next hit on this boss gives a mini ship.
    bool isAllowSpawn = false;
    /// The roll for the death shot, if one was made, and the most that fires it.
    std::optional<float> randomFireSpecial;
    float maxRandomFire = 0;
    float loopFastAttack = 0;
    float speedSlowPer = 0;
};
