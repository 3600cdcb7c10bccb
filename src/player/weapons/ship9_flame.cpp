// Ship 9: a piercing column of flame that moves with the ship, rockets and a spray of wisps on
// timers of their own, and now and then a shield that is thrown off as a fire ball.
#include "battle/flow/game_manager.h"
#include "core/pools/pool_utils.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace {

// Ships count from 1 here; the same ship's weapon type, Weapon::FLAME_SHIP, is 8.
constexpr int SHIP = 9;
/// The wisps follow ship 1's power upgrades, not this ship's own.
constexpr int WISPS_UPGRADED_BY_SHIP = 1;
constexpr Vector2 NOSE{0, 0.7f};
// Scales the damage to ordinary enemies alone. At level 0 they take 1.364 * 0.55 = 0.75 before the
// ownership bonus, while the boss figure of 2.05 goes through whole.
constexpr float MAIN_DAMAGE_DECREASE_RATIO = 0.55f;
constexpr float BLAZE_SPEED = 15;
constexpr int WISP_SPRITE = 40;
constexpr float ROCKET_SPEED = 10;
constexpr float ROCKET_TURN_LIMIT = 5;

constexpr int BOMB_SPRITE = 39;
constexpr int BOMB_SHAPE = 9;
constexpr float BOMB_DAMAGE = 0.5f;
constexpr float BOMB_SPEED = 4;
constexpr float BOMB_ENEMY_PERCENTAGE = 10;
constexpr float BOMB_BOSS_PERCENTAGE = 3;
constexpr float BOMB_WORLD_BOSS_PERCENTAGE = 0.000001f;
// How many seconds ahead of the throw the shield comes up.
constexpr float delayBeforeFireShield = 2;

// One level's row. The flame and the wisps look it up by the level passed in, the rockets by
// levelBull.
struct Volley {
    /// Against bosses.
    float bullet9MainDamage;
    float bullet9MainDamageForEnemy;
    int blazeShape;
    float bullet9RocketDamage;
    /// Seconds between rockets.
    float bullet9SubArmDuration;
    int maxSubBullet;
    /// Seconds between sprays.
    float bullet9SubDuration;
};

constexpr Weapon::ByLevel<Volley> VOLLEYS{{
    {2.05f, 1.364f, 8, 3, 4, 4, 5},
    {4.39f, 2.893f, 8, 3.3f, 3.8f, 4, 4.9f},
    {5.76f, 4.037f, 8, 3.6f, 3.6f, 4, 4.8f},
    {9.28f, 5.995f, 8, 3.9f, 3.4f, 6, 4.7f},
    {13.09f, 8.14f, 8, 4.2f, 3.2f, 6, 4.6f},
    {14.57f, 9.9f, 10, 4.5f, 3, 6, 4.5f},
    {17.05f, 11.33f, 10, 4.8f, 2.8f, 8, 4.4f},
    {19.49f, 13.096f, 10, 5.1f, 2.6f, 8, 4.3f},
    {23.08f, 14.81f, 10, 5.4f, 2.4f, 8, 4.2f},
    {24.12f, 16.52f, 10, 5.7f, 2.2f, 8, 4.1f},
    {26.34f, 17.413f, 11, 6, 2, 10, 4},
    {26.8f, 18.59f, 11, 6.3f, 1.8f, 10, 3.8f},
    {31.76f, 21.67f, 11, 6.6f, 1.6f, 10, 3.7f},
    {47.13f, 31.834f, 11, 6.9f, 1, 12, 3.6f},
}};

// Height relative to the muzzle and launch angle of a left rocket; the right one takes the same
// height and the negated angle.
struct RocketPair {
    float y;
    float angle;
};
constexpr RocketPair ROCKETS[] = {{0, 30}, {-1, 120}};

}  // namespace

// Called for each volley, but only the flame fires each time: rockets and wisps wait for their own
// counters, and the shield bomb's cycle is merely started here.
void PlayerController::FireBull9(int level) {
    const Vector2 muzzle = Object().Position() + NOSE;
    FireBull9Main(muzzle, level);
    FireSubAimBull9(muzzle);
    FireSubBullet9(muzzle, level);
    FireSheildBomb();
}

void PlayerController::FireBull9Main(Vector2 posFire, int level) {
    const Volley& volley = VOLLEYS[level];
    // Passing 1 turns the bonus into a plain factor, 1.08 for an owned ship and 1 otherwise, which
    // serves both damage figures.
    const float bonus = Weapon::WithOwnership(1, SHIP);
    BulletController& blaze = BulletController::Spawn(posFire);
    blaze.setBull(BulletController::PIERCING_SPRITE, volley.blazeShape,
                  volley.bullet9MainDamage * WingFactorInSuper() * bonus, BLAZE_SPEED, nullptr,
                  BulletController::BLAZE, 0, 0,
                  volley.bullet9MainDamageForEnemy * MAIN_DAMAGE_DECREASE_RATIO * bonus);
    blaze.RideWith(Object());
    // Sent with each volley, so the first ordinary one after super mode turns the flag off again.
    player->SetLevelLaze9(level == Weapon::SUPER_LEVEL);
}

// Super mode does not reach the rockets.
void PlayerController::FireSubAimBull9(Vector2 posFire) {
    const Volley& volley = VOLLEYS[levelBull];
    if (secSubAimBulet9 <= volley.bullet9SubArmDuration) {
        return;
    }
    // Each side's target is chosen once a salvo and shared by its two rockets. It is null when the
    // sweep meets nothing.
    SceneObject* left = Targeting::getDirLeft(Object());
    SceneObject* right = Targeting::getDirRight(Object());
    for (const auto& [y, angle] : ROCKETS) {
        FireAimBull9(posFire + Vector2(-1, y), volley.bullet9RocketDamage, angle, left);
        FireAimBull9(posFire + Vector2(1, y), volley.bullet9RocketDamage, -angle, right);
    }
    secSubAimBulet9 = 0;
}

// The ownership bonus is added here, so callers hand over the bare table damage.
void PlayerController::FireAimBull9(Vector2 posFire, float damage, float rot, SceneObject* dir) {
    BulletController::Spawn(posFire, rot, "Rocket")
        .setBulletRocket(Weapon::WithOwnership(damage, SHIP), ROCKET_SPEED, dir,
                         BulletController::RISING, ROCKET_TURN_LIMIT);
}

void PlayerController::FireSubBullet9(Vector2 posFire, int level) {
    const Volley& volley = VOLLEYS[level];
    if (secSubBulet9 <= volley.bullet9SubDuration) {
        return;
    }
    for (int i = 0; i < volley.maxSubBullet; ++i) {
        // Even wisps lean to one side and odd ones to the other, so the even counts in the table
        // split equally: 6 wisps give three a side.
        const int angle = i % 2 == 0 ? Random::Int(-45, 0) : Random::Int(0, 45);
        const int speed = Random::Int(15, 20);
        FireBull9Rotate(posFire, static_cast<float>(angle), 1, static_cast<float>(speed));
    }
    secSubBulet9 = 0;
}

// A wisp's damage of 1 becomes 1.27 with three power upgrades. This ship's ownership bonus is not
// applied to it.
void PlayerController::FireBull9Rotate(Vector2 posFire, float rot, float dmg, float speed) {
    BulletController::Spawn(posFire, rot)
        .setBull(WISP_SPRITE, 0, Weapon::WithUpgrades(dmg, WISPS_UPGRADED_BY_SHIP), speed);
}

void PlayerController::FireSheildBomb() {
    // The exchange raises the flag and answers its old value, so later volleys leave a started
    // cycle alone until the flag is cleared elsewhere.
    if (std::exchange(isFireSheildStart, true)) {
        return;
    }
    shieldBombCycle.Stop();
    shieldBombCycle = Start(IFireSheildBomb());
}

// Each turn lowers the shield, throws a bomb and books the next shield. With a wait of 15 seconds
// the shield rises after 13 and is thrown at 15. The first bomb goes out at once, with no shield
// before it.
Sequence PlayerController::IFireSheildBomb() {
    while (true) {
        DropShieldBomb();
        // Tested after the drop, so a cycle that ends because the weapon changed leaves no shield
        // up.
        if (!isFireSheildStart || typeBull != Weapon::FLAME_SHIP) {
            co_return;
        }
        ThrowShieldBomb();
        const auto next = static_cast<float>(Random::Int(13, 22));
        // The name is the key by which CancelPrepareSheild finds this timer; the two strings must
        // stay the same.
        Schedule("PreparceShieldEffect", next - delayBeforeFireShield,
                 [this] { PreparceShieldEffect(); });
        co_await Seconds(next);
    }
}

void PlayerController::ThrowShieldBomb() {
    const Vector2 posFire = Object().Position() + Vector2(0, 1);
    const bool worldBoss = GameManager::Instance()->GetGameMode() == GamePlayMode::BossWorld;
    BulletController& bomb = BulletController::Spawn(posFire);
    bomb.setBull(BOMB_SPRITE, BOMB_SHAPE, Weapon::WithOwnership(BOMB_DAMAGE, SHIP), BOMB_SPEED,
                 nullptr, BulletController::NIGHT_MARE,
                 worldBoss ? BOMB_WORLD_BOSS_PERCENTAGE : BOMB_BOSS_PERCENTAGE,
                 BOMB_ENEMY_PERCENTAGE);
    // Without a fire ball from the pool the bomb still flies, just with nothing to carry.
    if (SceneObject* fireball = PoolUtils::Spawn("fireball", posFire)) {
        bomb.Carry(*fireball);
    }
}

void PlayerController::PreparceShieldEffect() {
    preparceShieldEffect->Play();
    player->ActiveShieldBomb(true);
    sheildCollider->SetEnabled(true);
}

void PlayerController::DropShieldBomb() {
    // Either may be gone already when the scene is torn down.
    if (sheildCollider && player) {
        sheildCollider->SetEnabled(false);
        player->ActiveShieldBomb(false);
    }
    // Outside the guard on purpose of order: a shield still waiting to rise is called off even
    // when the collider or the player is gone.
    CancelPrepareSheild();
}

void PlayerController::CancelPrepareSheild() {
    CancelScheduled("PreparceShieldEffect");
}
