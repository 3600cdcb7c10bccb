// Set-up and flight. How a bullet ends is in bullet_controller_ends.cpp.
#include "player/bullets/bullet_controller.h"

#include <algorithm>
#include <stdexcept>

#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/hangar.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "kit/layers.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr float STRAIGHT_SPEED_SHARE = 0.5f;
constexpr float DRIFT_SPEED_SHARE = 0.3f;
// Negative, so the pull is upward and the bullet gains speed as it climbs.
constexpr float RISING_GRAVITY = -5;
constexpr float BOMB_GRAVITY = -0.05f;
constexpr float FIELD_HALF_WIDTH = 10;

/// The sparks of a split bullet, which burn out by themselves.
constexpr int SHORT_LIVED_SPRITE = 15;
constexpr int BOLT_SHAPE = 8;
// Slots in `imageBull`, indexed by the skin of ship 7, so the skin must be 0, 1 or 2.
constexpr int STUN_SPRITE_BY_SKIN[] = {21, 75, 43};

constexpr float WAVE_START_SCALE = 1.0f / 20;
constexpr float WAVE_GROWTH_SECONDS = 1.5f;

// Takes the damage by value, so the caller's own number stays as it was. With `isPvpFullSkill` set
// the card adds nothing.
float WithCardBonus(float damage) {
    if (!ItemManager::isPvpFullSkill) {
        BulletController::CalculateCardDamage(damage);
    }
    return damage;
}

}  // namespace

BulletController& BulletController::Spawn(Vector2 position, float angle,
                                          std::string_view templateName) {
    auto* bullet = PoolUtils::Spawn<BulletController>(templateName, position, angle);
    if (!bullet) {
        throw std::invalid_argument("there is no such bullet template");
    }
    return *bullet;
}

// Each level adds a twentieth: at level 4, 10 becomes 12. A stored level outside 0 to `MAX_LEVEL`
// counts as 0, and the result is kept in `dameCard` so that later shots skip the storage.
void BulletController::CalculateCardDamage(float& damage) {
    if (dameCard == UNREAD) {
        const int stored = Cards::DAMAGE.Get();
        dameCard = stored < 0 || stored > Cards::MAX_LEVEL ? 0 : stored;
    }
    damage += static_cast<float>(dameCard) * damage / 20;
}

// The angle is negated, wrapped and negated back, so 30 comes out as -330, which is the same
// direction. Compare results as angles, not as plain numbers.
float BulletController::GetZangleFromTwoPosition(const SceneObject* fromTrans,
                                                 const SceneObject* toTrans) {
    if (!fromTrans || !toTrans) {
        return 0;
    }
    return -Get360Angle(-AngleOf(toTrans->Position() - fromTrans->Position()));
}

float BulletController::Get360Angle(float angle) {
    return Repeat(angle, 360);
}

// Every weapon draws on the same pool, so nothing of the last life may be left. The clearing waits
// until now because a target still reads a bullet that has just ended.
void BulletController::OnEnable() {
    // Only `setBull` writes these three, so without the reset a bullet armed by another set-up
    // would keep the last one's values. What `Arm` and `Launch` overwrite needs no clearing here.
    dmgPerEnemy = dmgPercentagePerBoss = dmgPercentagePerEnemy = 0;
    pierces = isMove = homing = isSkill10 = false;
    target = carrier = nullptr;
    ReleaseCarried();
    if (fxSkill10) {
        fxSkill10->SetActive(false);
    }
    mRigidbody2D->gravityScale = 0;
    // Drops the width forced on a piercing bullet, so that the next sprite shows at its own size.
    mSpriteRenderer->size.reset();
    hitShape->swept = true;
    Object().layer = HitLayer::PLAYER_SHOT;
    Object().SetLocalScale(1);
}

// `Arm` has to come first: the piercing width reads the new sprite, and `IsShell` reads the new
// code.
void BulletController::setBull(int img, int box, float damage, float sp, SceneObject* dir, int type,
                               float bossPercentage, float enemyPercentage, float damagePerEnemy) {
    Arm(imageBull[img], box, WithCardBonus(damage), sp, type);
    dmgPerEnemy = WithCardBonus(damagePerEnemy);
    dmgPercentagePerBoss = bossPercentage;
    dmgPercentagePerEnemy = enemyPercentage;
    pierces = img == PIERCING_SPRITE;
    if (pierces) {
        // One picture serves every level, so it widens with the shape.
        const Vector2 natural = mSpriteRenderer->Size();
        mSpriteRenderer->size = Vector2(std::max(natural.x, coll[box].x), natural.y);
    }
    // The sparks from `FireSubBullet` have code 0 and so live 0.19 seconds. They end through
    // `Destroy2`, without an end effect.
    if (img == SHORT_LIVED_SPRITE) {
        Schedule("Destroy", 0.2f + 0.01f * static_cast<float>(type - 1), [this] { Destroy2(); });
    }
    if (IsShell()) {
        randomY10 = Random::Float(3, 6);
    }
    if (type == NIGHT_MARE || type == BULLET_SKILL10) {
        Object().layer = HitLayer::INTERCEPTOR;
    }
    if (type == BULLET_SKILL10) {
        isSkill10 = true;
        ShowSkillWake();
    }
    // These two drift at 0.3 of their speed, so 10 gives 3, and leave the rest to gravity. The
    // early return means that `dir` is ignored and `isMove` stays false, so `Stop` has no hold on
    // them.
    if (type == NIGHT_MARE || type == RISING) {
        mRigidbody2D->gravityScale = type == RISING ? RISING_GRAVITY : BOMB_GRAVITY;
        mRigidbody2D->velocity = Object().Up() * speed * DRIFT_SPEED_SHARE;
        return;
    }
    Launch(dir, USUAL_TURN_LIMIT);
}

void BulletController::setBullMini(int img, int box, float damage, float sp, SceneObject* dir,
                                   int type) {
    Arm(imageBullMini[img], box, WithCardBonus(damage), sp, type);
    // The wave starts at a twentieth of its size and reaches full size after 1.5 seconds.
    if (type == BULLET_MINISHIP7) {
        Object().SetLocalScale(WAVE_START_SCALE);
        Tween::Scale(Object(), 1, WAVE_GROWTH_SECONDS);
    }
    Launch(dir, USUAL_TURN_LIMIT);
}

void BulletController::setBullet(float damage, float sp, SceneObject* dir, int type,
                                 float dirMaxDelta) {
    // Needs a template with the full lists: the sprite slot can be 75 and the box is 8, while the
    // seeker template has one of each.
    if (type == STUNNING) {
        Arm(imageBull[STUN_SPRITE_BY_SKIN[Weapon::Skin(7)]], BOLT_SHAPE, damage, sp, type);
    } else {
        Arm(imageBull[0], 0, damage, sp, type);
    }
    // Without a target a side seeker drops its spawn angle and flies upright; other codes keep
    // theirs.
    if (type == SIDE_SEEKER && !dir) {
        Object().SetAngle(0);
    }
    Launch(dir, dirMaxDelta);
}

void BulletController::setBulletRocket(float damage, float sp, SceneObject* dir, int type,
                                       float dirMaxDelta) {
    Arm(imageBull[0], type == STUNNING ? BOLT_SHAPE : 0, damage, sp, type);
    if (!dir) {
        Object().SetAngle(0);
    }
    Launch(dir, dirMaxDelta);
}

// With `sp` 12 the stored speed is 6. Without a target `Move` would halve that again to 3, which
// is why the velocity is set once more after `Launch`.
void BulletController::setBulletRocketMini(float damage, float sp, SceneObject* dir,
                                           float valueScale, int type, float dirMaxDelta) {
    Arm(imageBullMini[0], 0, damage, sp * STRAIGHT_SPEED_SHARE, type);
    Object().SetLocalScale(valueScale);
    Launch(dir, dirMaxDelta);
    // Already halved, so it keeps that speed with or without a target.
    mRigidbody2D->velocity = Object().Up() * speed;
}

// The step that all set-ups share. The sprite and the box number must both exist in the lists of
// the bullet's own template, as neither index is checked.
void BulletController::Arm(const Sprite& look, int box, float damage, float sp, int type) {
    mSpriteRenderer->sprite = look;
    hitShape->shape.size = coll[box];
    dmg = damage;
    speed = sp;
    typeBull = type;
}

// Once built, the wake stays with the pooled object: `OnEnable` hides it and this shows it again.
void BulletController::ShowSkillWake() {
    if (!fxSkill10 && makeSkillWake) {
        SceneObject& wake = makeSkillWake(Object());
        // First among the children, where it is drawn and found whatever the bullet carries.
        wake.SetSiblingIndex(0);
        fxSkill10 = wake;
    }
    fxSkill10->SetActive(true);
}

// Without a target the bullet flies straight at half speed. With one it takes its first turn at
// once, at full speed.
void BulletController::Launch(SceneObject* dir, float dirMaxDelta) {
    if (!dir) {
        Move();
        return;
    }
    homing = true;
    turnLimit = dirMaxDelta;
    target = dir;
    targetLife = Pool::SpawnCount(*dir);
    MoveDir();
}

// Call it after the spawn, since `OnEnable` clears the carrier and turns `swept` back on.
void BulletController::RideWith(SceneObject& ship) {
    carrier = ship;
    carrierPosition = ship.Position();
    // A jump of the ship must not burn everything between the two places.
    hitShape->swept = false;
}

void BulletController::Carry(SceneObject& effect) {
    effect.SetParent(&RefTransform());
    carried = effect;
}

// `isMove` marks straight flight only, so a second call changes nothing, and `Stop` leaves a
// homing bullet alone.
void BulletController::Move() {
    if (!isMove) {
        isMove = true;
        mRigidbody2D->velocity = Object().Up() * speed * STRAIGHT_SPEED_SHARE;
    }
}

void BulletController::Stop() {
    if (isMove) {
        isMove = false;
        mRigidbody2D->velocity = {0, 0};
    }
}

void BulletController::OnFrame() {
    if (homing) {
        MoveDir();
    }
    if (carrier) {
        FollowCarrier();
    }
    const Vector2 position = Object().Position();
    const float top = ItemManager::sizeYCamera;
    // Tested before the edges, so a shell that reaches its height bursts instead of just
    // vanishing. If the top edge is lower than that height, the shell leaves without a burst.
    if (IsShell() && position.y >= randomY10) {
        Destroy();
    } else if (position.y >= top || position.y <= -1 - top ||
               std::abs(position.x) >= FIELD_HALF_WIDTH) {
        Destroy2();
    }
}

// The spawn count exposes a target that ended and came back from the pool as something else. Once
// the target is lost, the bullet turns upright, keeps its full speed and never homes again. With a
// limit of 15, a turn of 40 degrees takes three frames: 15, 15 and 10.
void BulletController::MoveDir() {
    const SceneObject* aim = target.Get();
    homing = aim && aim->IsActiveInHierarchy() && Pool::SpawnCount(*aim) == targetLife;
    SceneObject& self = Object();
    self.SetAngle(
        homing ? MoveTowardsAngle(self.Angle(), GetZangleFromTwoPosition(&self, aim), turnLimit)
               : 0);
    mRigidbody2D->velocity = self.Up() * speed;
}

void BulletController::FollowCarrier() {
    if (!carrier->IsActiveInHierarchy()) {
        Destroy2();
        return;
    }
    // Adds only the ship's step since the last frame, on top of the bullet's own velocity: a ship
    // going from x 1 to 1.5 shifts it by 0.5.
    const Vector2 now = carrier->Position();
    Object().Translate(now - std::exchange(carrierPosition, now));
}

bool BulletController::IsShell() const {
    constexpr int LAST_SHELL = 54;
    return typeBull >= SHELL && typeBull <= LAST_SHELL;
}
