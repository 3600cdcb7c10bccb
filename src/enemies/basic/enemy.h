// Anything but a stone that the ship can shoot down: its hit points, the ways it is hurt, its
// attacks, and its death with the score and drops. Bosses and their parts derive from it; an
// override calls this class's version first unless it means to replace it.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;
class BossMove;
class Collider;
class EnemyFly;
class SpriteRenderer;
class VornSpaceship;
class ZelProgressBar;

class Enemy : public Component {
public:
    static constexpr std::string_view ANIM_DAMAGE_TRIGGER = "Damage";

    // What it is, set by its template.
    /// A boss or a part of one.
    bool boss = false;
    bool BossWorld = false;
    /// Shows the boss's hit effect and keeps its own scale.
    bool enemy18 = false;
    /// Destroyed rather than pooled, and explodes through `spaceShip`.
    bool enemyOld = false;
    /// The longest wait before its animation starts: 0 means 2 s, -1 not on the first frame.
    float timeDelayAnim = 0;
    /// What a dying boss destroys instead of itself.
    Ref<SceneObject> parentDes;

    Ref<ZelProgressBar> healthBar;
    /// Scaled by the fraction of health left.
    Ref<SceneObject> hpBoss;
    Ref<SpriteRenderer> sprBody;
    Ref<SpriteRenderer> sprLeft;
    Ref<SpriteRenderer> sprRight;
    Ref<SceneObject> childrenTrans;
    Ref<Collider> boxCollider;
    Ref<SceneObject> objShield;
    Ref<SceneObject> frozenObj;
    Ref<SpriteRenderer> frozenSpr;
    /// The post that its attacks return to.
    Ref<SceneObject> posReturn;

    // Found on its own object.
    Ref<VornSpaceship> spaceShip;
    Ref<Animator> mAnimatior;
    Ref<EnemyFly> eFly;
    Ref<BossMove> bossMove;

    /// Only set-up writes it directly; damage and healing go through `SetHealth`. Dead at 0 or
    /// less.
    float hp = 0;
    float maxHp = 0;
    /// The maximum before any health multiplier; 0 until the first.
    float oriMaxHP = 0;
    bool dropBonus = false;
    int percentBonus = 0;
    int pointForDie = 0;
    /// Its look; 11 is also the bomb and 12 the aimer.
    int typeEnemy = 0;

    bool isFire = false;
    bool isLoop = false;
    float speedBullet = 0;
    float delayStartFire = 0;
    float timeLoop = 0;
    float randomTimeShot = 0;
    bool isShield = false;
    float delayTimeShield = 0;
    bool isFrozenAttack = false;
    bool isFast = false;
    bool isTeleAttack = false;
    bool isFlyAttack = false;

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
    void SetHealth(float value);
    void SetHealthMult(float healthMult);

    /// A boss loses that percentage of its maximum instead, unless it is 0.
    void TakeDamageByLazer(float dmg, float dmgPercentatePerBoss);
    /// Answers the hit points left.
    virtual float TakeDame(int dame);
    void CheckDie();
    /// Removes a dead or cleared enemy and counts it off its wave.
    virtual void Des();
    bool DropBonusTryShip();

    void ActiveFire();
    void FireAimAttack();
    void StartFastAttack();
    void StartTeleAttack();
    void StartFlyAttack();
    void ShowFrozen();
    void StartAnim();
    void StopAnim();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

protected:
    /// Answers the new hit points.
    virtual float OnHpChanged(float delta) { return hp + delta; }
    virtual void DoCollideWithBullet(Collider& bullet);
    /// The hit reaction.
    virtual void TakeDmg();
    virtual void SpaceshipExplode();
    virtual void BossDes();
    /// Removes a dead boss.
    virtual void ObjBossDes(bool disableOnly, float destroyDelay);
};
