// One of the player's bullets, tagged "bull". The target that it touches reads its damage and then
// weakens or ends it.
#pragma once

#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "player/bullets/impact_type.h"

class BulletController : public Component {
public:
    // The bullet codes that targets treat specially.
    static constexpr int NIGHT_MARE = 31;
    static constexpr int BULLET_SKILL10 = 56;
    static constexpr int BULLET_MINISHIP7 = 101;
    static constexpr int BULLET_MINISHIP6 = 200;

    /// Adds the damage card's bonus.
    static void CalculateCardDamage(float& damage);
    /// Spawns a pooled hit effect; null when there is none.
    static SceneObject* SpawnImpact(std::string_view templateName, Vector2 position, float angle,
                                    ImpactType type);

    /// The bullet's code.
    int typeBull = 0;
    float dmg = 0;
    // Only ship 9's bullets use these three; a percentage of 0 means none.
    float dmgPerEnemy = 0;
    float dmgPercentagePerBoss = 0;
    float dmgPercentagePerEnemy = 0;
    /// It passes through its targets.
    bool isSkill10 = false;

    int GetTypeBullet() const { return typeBull; }
    /// Whether it pierces, growing weaker with each target.
    bool InvisibleBullet() const;

    /// Ends the bullet with its end effect.
    void Destroy();
    void DecreaseDamageAfterHitEnemy(float downPercentage);
    void ReduceDmgMini7();
};
