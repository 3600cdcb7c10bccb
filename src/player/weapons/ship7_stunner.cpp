// Ship 7: a ragged stream of stunning bolts, and two side guns that fire in short bursts.
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 7;
constexpr Vector2 NOSE{0, 1.3f};
constexpr float BOLT_SPEED = 30;
constexpr float LONGEST_DELAY_SECONDS = 0.1f;
constexpr float SKIN_BONUSES[] = {0, 0.25f, 0.5f};

/// With this skin the side guns fire straight, and twice as often.
constexpr int STRAIGHT_SKIN = 2;
constexpr int STRAIGHT_SPRITE = 44;
constexpr float SEEKER_SPEED = 10;

struct Volley {
    int bolts;
    float boltDamage;
    float seekerDamage;
};

constexpr Weapon::ByLevel<Volley> VOLLEYS{{
    {1, 1.6f, 1},
    {2, 1.6f, 2},
    {3, 1.5f, 3},
    {4, 1.5f, 4},
    {4, 2.25f, 5},
    {5, 2.2f, 6},
    {5, 2.5f, 6},
    {6, 2.3f, 6},
    {6, 2.7f, 6},
    {7, 2.6f, 6},
    {7, 2.6f, 6},
    {7, 2.8f, 7},
    {7, 3, 8},
    {9, 3, 8},
}};

}  // namespace

// The side guns fire in FireBull7 while secCD is zero or less, so this clock alternates a burst
// below zero with a pause above it.
void PlayerController::AdvanceSideGunClock(float seconds) {
    // Without the test of typeBull, this ship's skin would quicken the clock for other weapons
    // too.
    const bool quick = typeBull == Weapon::STUN_SHIP && Weapon::Skin(SHIP) == STRAIGHT_SKIN;
    const int level = super ? Weapon::SUPER_LEVEL : levelBull;
    secCD += seconds;
    // At level 4 the pause lasts until the clock passes 1.5, or 0.75 with the straight skin; the
    // drop below zero then opens the next burst.
    if (secCD > static_cast<float>(14 - level) * (quick ? 0.075f : 0.15f)) {
        secCD = -SIDE_GUN_WINDOW_SECONDS;
    }
}

void PlayerController::FireBull7(int level) {
    const Volley& volley = VOLLEYS[level];
    const Vector2 ship = Object().Position();
    for (int i = 0; i < volley.bolts; ++i) {
        // Each bolt waits its own random time, which makes the stream ragged. The muzzle is fixed
        // now, so a late bolt leaves from where the ship was at this call.
        Start(Shooting7(ship + NOSE, volley.boltDamage * WingFactorAt(level), BOLT_SPEED,
                        Random::Float(0, LONGEST_DELAY_SECONDS)));
    }
    if (secCD > 0) {
        return;
    }
    if (Weapon::Skin(SHIP) == STRAIGHT_SKIN) {
        // These shots do 1 before ownership, with neither the table's damage nor the wing factor.
        FireSubBull7Skill(ship + Vector2(-0.6f, 0.8f), 1, BOLT_SPEED);
        FireSubBull7Skill(ship + Vector2(0.6f, 0.8f), 1, BOLT_SPEED);
        return;
    }
    const float damage = volley.seekerDamage * WingFactorAt(level);
    // The seekers set out sideways, at 90 on the left and -90 on the right, each with the target
    // of its own side.
    FireAimBull7(ship + Vector2(-0.5f, 1.1f), damage, 90, Targeting::getDirLeft(Object()));
    FireAimBull7(ship + Vector2(0.5f, 1.1f), damage, -90, Targeting::getDirRight(Object()));
}

// levelBull and the skin are read after the wait, so a change during it already counts for this
// bolt.
Sequence PlayerController::Shooting7(Vector2 posFire, float dmg, float speed, float timedelay) {
    co_await Seconds(timedelay);
    // Integer division widens the scatter by one at every third level: levelBull 5 gives 4 + 1 =
    // 5, for whole angles between -5 and 5.
    const int scatter = 4 + levelBull / 3;
    const auto angle = static_cast<float>(Random::Int(-scatter, scatter));
    dmg = Weapon::WithOwnership(dmg, SHIP);
    // The bonus is a share of the damage with ownership already in it: 1.6 with no ownership gain
    // and a bonus of 0.25 makes 2.
    dmg += SKIN_BONUSES[Weapon::Skin(SHIP)] * dmg;
    BulletController::Spawn(posFire, angle)
        .setBullet(dmg, speed, nullptr, BulletController::STUNNING,
                   BulletController::USUAL_TURN_LIMIT);
}

void PlayerController::FireAimBull7(Vector2 posFire, float damage, float rot, SceneObject* dir) {
    BulletController::Spawn(posFire, rot, "BullPlayerNew2")
        .setBullet(Weapon::WithOwnership(damage, SHIP), SEEKER_SPEED, dir,
                   BulletController::SIDE_SEEKER, BulletController::USUAL_TURN_LIMIT);
}

void PlayerController::FireSubBull7Skill(Vector2 posFire, float damage, float speed) {
    BulletController::Spawn(posFire).setBull(STRAIGHT_SPRITE, 0,
                                             Weapon::WithOwnership(damage, SHIP), speed);
}
