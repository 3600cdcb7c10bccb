// One of the player's bullets, tagged "bull". The firing side spawns it and calls one set-up
// operation; the target that it touches reads its damage and then weakens or ends it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "player/bullets/impact_type.h"

class Body;
class Sprite;
class SpriteRenderer;

class BulletController final : public Component {
public:
    // Bullet codes. A code selects the flight, the end effect and how targets treat the bullet;
    // 1 to 19 split on every body that they touch.
    static constexpr int PLAIN = 0;
    static constexpr int STUNNING = 20;
    static constexpr int SIDE_SEEKER = 21;
    static constexpr int RISING = 30;
    static constexpr int NIGHT_MARE = 31;
    static constexpr int BLAZE = 35;
    static constexpr int SHELL = 50;
    static constexpr int BULLET_SKILL10 = 56;
    static constexpr int MINI_ROCKET = 60;
    static constexpr int SKINNED_CANNON = 100;
    static constexpr int BULLET_MINISHIP7 = 101;
    static constexpr int BULLET_MINISHIP6 = 200;

    /// The sprite slot that makes a bullet pierce.
    static constexpr int PIERCING_SPRITE = 41;
    /// Degrees a frame.
    static constexpr float USUAL_TURN_LIMIT = 15;

    /// Takes a bullet of that template from the pool. Throws when there is no such template.
    static BulletController& Spawn(Vector2 position, float angle = 0,
                                   std::string_view templateName = "BullPlayer");
    /// Adds the damage card's bonus.
    static void CalculateCardDamage(float& damage);
    /// The card's level is read once a battle; this makes the next shot read it again.
    static void ForgetDamageCard() { dameCard = UNREAD; }
    /// Spawns a pooled hit effect; null when there is none.
    static SceneObject* SpawnImpact(std::string_view templateName, Vector2 position, float angle,
                                    ImpactType type);
    /// The angle that turns a bullet at one object toward the other; 0 when either is missing.
    static float GetZangleFromTwoPosition(const SceneObject* fromTrans, const SceneObject* toTrans);
    static float Get360Angle(float angle);

    // Set by the template. `coll` holds the sizes of the boxes that `hitShape` can take.
    std::span<const Sprite> imageBull;
    std::span<const Sprite> imageBullMini;
    std::span<const Vector2> coll;
    Ref<SpriteRenderer> mSpriteRenderer;
    Ref<Body> mRigidbody2D;
    Ref<Collider> hitShape;
    /// Builds the wake of ship 10's skill shot under a bullet. The wake is built the first time
    /// that the bullet flies as one: few ever do, and a child of every bullet would be one more
    /// object for each of their moves to mark and for each return to the pool to walk.
    SceneObject& (*makeSkillWake)(SceneObject& bullet) = nullptr;
    Ref<SceneObject> fxSkill10;

    /// The bullet's code.
    int typeBull = 0;
    float dmg = 0;
    // Only ship 9's bullets use these three; a percentage of 0 means none.
    float dmgPerEnemy = 0;
    float dmgPercentagePerBoss = 0;
    float dmgPercentagePerEnemy = 0;
    /// Units a second while homing; a straight bullet flies at half of it.
    float speed = 0;
    /// It passes through its targets.
    bool isSkill10 = false;

    // The set-ups. `dir` is the homing target, and only the first two add the damage card's bonus.
    void setBull(int img, int box, float damage, float sp, SceneObject* dir = nullptr,
                 int type = PLAIN, float bossPercentage = 0, float enemyPercentage = 0,
                 float damagePerEnemy = 0);
    void setBullMini(int img, int box, float damage, float sp, SceneObject* dir, int type);
    void setBullet(float damage, float sp, SceneObject* dir, int type, float dirMaxDelta);
    void setBulletRocket(float damage, float sp, SceneObject* dir, int type, float dirMaxDelta);
    void setBulletRocketMini(float damage, float sp, SceneObject* dir, float valueScale, int type,
                             float dirMaxDelta);

    /// Moves with the ship as well as by itself, and ends when the ship is switched off.
    void RideWith(SceneObject& ship);
    /// Takes a pooled effect along, and returns it to the pool at the end.
    void Carry(SceneObject& effect);

    int GetTypeBullet() const { return typeBull; }
    /// Whether it pierces, growing weaker with each target.
    bool InvisibleBullet() const { return pierces; }
    SceneObject& RefTransform() const { return Object(); }

    void Move();
    void Stop();

    /// Ends the bullet with its end effect.
    void Destroy();
    void DecreaseDamageAfterHitEnemy(float downPercentage);
    void ReduceDmgMini7();

    void OnEnable() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    static constexpr int UNREAD = -1;
    static inline int dameCard = UNREAD;

    void Arm(const Sprite& look, int box, float damage, float sp, int type);
    void ShowSkillWake();
    void Launch(SceneObject* dir, float dirMaxDelta);
    void MoveDir();
    void FollowCarrier();
    bool IsShell() const;

    void ShowEndEffect();
    /// Ends the bullet without any effect.
    void Destroy2();
    void ReleaseCarried();
    void Split();
    void BurstShell();
    static void FireSubBullet(Vector2 posFire, float rot, float damage);

    bool pierces = false;
    bool isMove = false;
    bool homing = false;
    float turnLimit = 0;
    /// The height at which a shell bursts by itself.
    float randomY10 = 0;
    Ref<SceneObject> target;
    /// Tells the target from whatever its pooled object becomes next.
    std::uint32_t targetLife = 0;
    Ref<SceneObject> carrier;
    Vector2 carrierPosition;
    Ref<SceneObject> carried;
};
