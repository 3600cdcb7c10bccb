// Hits, weakening, bursts and the way back to the pool.
#include "battle/flow/game_manager.h"
#include "core/pools/pool_utils.h"
#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "enemies/effects/zel_effect_manager.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"
#include "player/bullets/bullet_effects.h"
#include "player/ship/player_controller.h"
#include "player/weapons/targeting.h"

namespace {

constexpr int LAST_SPLITTING_CODE = 19;
// Codes 20 to 29 share one end effect.
constexpr int LAST_STUNNING_CODE = 29;
constexpr Vector2 IMPACT_OFFSET{0, 0.5f};

/// A shell's fragments leave in mirrored pairs, the right one first.
struct FragmentPair {
    float x;
    float angle;
};
// `x` is the distance from the shell's centre and `angle` the lean away from upright, in degrees.
// `BurstShell` mirrors both for the left side.
constexpr FragmentPair FRAGMENTS[] = {{0.6f, 15}, {0.7f, 30}, {0.5f, 5}, {0.8f, 45}, {0.8f, 60}};

// A fresh draw at each call, not a strict alternation.
bool EverySecondTime() {
    return Random::Int(0, 2) == 0;
}

}  // namespace

// The limit for this type of impact is checked before the pool is touched. Callers must be ready
// for null.
SceneObject* BulletController::SpawnImpact(std::string_view templateName, Vector2 position,
                                           float angle, ImpactType type) {
    if (ZelEffectManager::isMaxImpactCount(type)) {
        return nullptr;
    }
    return PoolUtils::Spawn(templateName, position, angle);
}

// A shield ends any bullet but `NIGHT_MARE`, and the return keeps that bullet from splitting too.
// Splitting does not end the bullet: that is left to the target.
void BulletController::OnOverlapEnter(Collider& other) {
    if (other.HasTag(Tag::ENEMY_SHIELD) && typeBull != NIGHT_MARE) {
        SpawnImpact("EffHitShield", Object().Position(), 0, ImpactType::BulletImpact);
        Destroy2();
        return;
    }
    const bool splits = typeBull > PLAIN && typeBull <= LAST_SPLITTING_CODE;
    if (splits && GameManager::state == GameManager::State::Playing && other.HasTag(Tag::HOSTILE) &&
        other.Object().layer == HitLayer::ENEMY) {
        Split();
    }
}

// The loss is a share of what is left: at 20 percent, 100 becomes 80 and then 64. Both amounts
// must stay above 0, so a bullet armed without `dmgPerEnemy` ends at the first call.
void BulletController::DecreaseDamageAfterHitEnemy(float downPercentage) {
    dmgPerEnemy -= dmgPerEnemy * downPercentage / 100;
    dmg -= dmg * downPercentage / 100;
    if (dmg <= 0 || dmgPerEnemy <= 0) {
        Destroy();
    }
}

// Leaves 60 percent, so 10 becomes 6 and then 3.6. It never ends the bullet.
void BulletController::ReduceDmgMini7() {
    dmg -= 0.4f * dmg;
}

void BulletController::Destroy() {
    // Several components of one target may each end the same bullet; a shell bursts only once.
    if (Object().IsActiveSelf()) {
        ShowEndEffect();
        Destroy2();
    }
}

void BulletController::ShowEndEffect() {
    const Vector2 position = Object().Position();
    const auto impact = [&](std::string_view name) {
        SpawnImpact(name, position + IMPACT_OFFSET, 0, ImpactType::BulletImpact);
    };
    // The order matters where chance plays a part: a `RISING` or `SKINNED_CANNON` bullet that
    // loses its draw falls through to the plain sparks.
    if (typeBull >= STUNNING && typeBull <= LAST_STUNNING_CODE) {
        impact("EffHitBull7");
    } else if (typeBull == MINI_ROCKET || (typeBull == RISING && EverySecondTime())) {
        impact("EffHitBull8");
    } else if (typeBull == SKINNED_CANNON && EverySecondTime()) {
        impact("EffHitBull8Skin1");
    } else if (IsShell()) {
        impact("EffHitBull10");
        SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_BULLET10);
        BurstShell();
    } else {
        // Half the box's height ahead of the centre, which puts the sparks at the bullet's tip.
        HitSparks::Show(position + Object().Up() * hitShape->shape.size.y * 0.5f);
    }
}

// The carried effect is a child of the bullet, so it has to go back first or it would leave with
// its parent.
void BulletController::Destroy2() {
    ReleaseCarried();
    PoolUtils::Despawn(Object());
}

void BulletController::ReleaseCarried() {
    // The reference is emptied before the effect is returned, so a second call finds nothing to
    // release.
    if (SceneObject* effect = std::exchange(carried, nullptr).Get()) {
        PoolUtils::Despawn(*effect, true);
    }
}

void BulletController::Split() {
    // Whole-number division makes steps: codes 1 to 7 give 6 sparks, 8 to 14 give 8, and 15 to 19
    // give 10. All three divide 360 evenly, and the bullet's damage is shared out among the
    // sparks.
    const int count = (typeBull - 1) / 7 * 2 + 6;
    for (int i = 0; i < count; ++i) {
        FireSubBullet(Object().Position(), static_cast<float>(360 / count * i),
                      dmg / static_cast<float>(count));
    }
}

void BulletController::FireSubBullet(Vector2 posFire, float rot, float damage) {
    constexpr int SPRITE = 15;
    constexpr int SHAPE = 5;
    constexpr float SPEED = 10;
    // The default code is `PLAIN`, so a spark cannot split again. At half of speed 10 for 0.19
    // seconds it gets about 0.95 units far.
    Spawn(posFire, rot).setBull(SPRITE, SHAPE, damage, SPEED);
}

void BulletController::BurstShell() {
    const Ref<PlayerController> ship = PlayerController::Instance();
    if (!ship) {
        return;
    }
    const Vector2 position = Object().Position();
    // Each side looks for its target once, and its five fragments share it.
    SceneObject* right = Targeting::getDirRight(Object());
    SceneObject* left = Targeting::getDirLeft(Object());
    for (const auto& [x, angle] : FRAGMENTS) {
        ship->FireSubBull10(position + Vector2(x, 0), -angle, right);
        ship->FireSubBull10(position - Vector2(x, 0), angle, left);
    }
}
