// Ship 5: a beam that burns the first thing in its way, and salvoes from two side guns. The beam is
// drawn all the time, but hurts only on each shot of the fire timer.
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 5;
/// The beam follows ship 10's power upgrades, not this ship's own.
constexpr int UPGRADED_BY_SHIP = 10;
constexpr int FIRST_LEVEL_WITH_SIDE_GUNS = 2;
constexpr float SIDE_ANGLE = 10;
constexpr float SIDE_SPEEDS[] = {32, 26, 20};

// Row n holds 1.815 * (n + 1) up to 23.595, and the last row jumps to 37.8125.
constexpr Weapon::ByLevel<float> dmgLaze{1.815f,  3.63f,   5.445f,  7.26f,   9.075f,
                                         10.89f,  12.705f, 14.52f,  16.335f, 18.15f,
                                         19.965f, 21.78f,  23.595f, 37.8125f};
// The first two rows are zero because FireLaze doesn't use the side guns below level 2.
constexpr Weapon::ByLevel<float> dmgSubShip5{0, 0,    2,    2.2f, 2.4f, 2.6f, 2.8f,
                                             3, 3.2f, 3.4f, 3.6f, 3.8f, 4,    4.2f};

struct Skin {
    float beamBonus;
    int sideSprite;
    float sideFactor;
};
constexpr Skin SKINS[] = {{0, 72, 1}, {0.7f, 73, 0.56f}, {0, 74, 1.19f}};

}  // namespace

void PlayerController::FireLaze(int level) {
    const Vector2 ship = Object().Position();
    // At levelBull 5 the side rays lie 0.3 out. Ray width and side guns go by levelBull but the
    // beam's damage by level, so a caller can raise the damage alone.
    const float edge = 0.15f + 0.03f * static_cast<float>(levelBull);
    const auto hit = Targeting::FirstRayHit(
        {ship + Vector2(0, 0.5f), ship + Vector2(-edge, 1), ship + Vector2(edge, 1)}, Object().Up(),
        Targeting::REACH);
    player->SetLevelLaze(false);
    if (levelBull >= FIRST_LEVEL_WITH_SIDE_GUNS) {
        FireTwoSubBullet5(posFireLeft->Position(), posFireRight->Position(), levelBull);
    }
    // With a beamBonus of 0.7, row 0 gives 1.815 + 1.2705 = 3.0855 before upgrades.
    const float base = dmgLaze[level] + SKINS[Weapon::Skin(SHIP)].beamBonus * dmgLaze[level];
    float damage = Weapon::WithUpgrades(base, UPGRADED_BY_SHIP);
    BulletController::CalculateCardDamage(damage);
    Targeting::CheckHitRaycast(hit, damage * WingFactorInSuper());
}

void PlayerController::FireTwoSubBullet5(Vector2 posFireMiniL, Vector2 posFireMiniR, int level) {
    // The wait shrinks by 0.1 with each level: the clock must pass 1.8 at levelBull 2 and 1.0 at
    // 10. A call that comes too early fires nothing and leaves the clock as it is.
    if (secSubBulet5 <= 2 - static_cast<float>(levelBull) / 10) {
        return;
    }
    // Three shots leave each gun at once, and their different speeds string them out into a line.
    for (const float speed : SIDE_SPEEDS) {
        FireSubBull5Skill(posFireMiniL, speed, SIDE_ANGLE, level);
    }
    for (const float speed : SIDE_SPEEDS) {
        FireSubBull5Skill(posFireMiniR, speed, -SIDE_ANGLE, level);
    }
    secSubBulet5 = 0;
}

// Side shots take the table's damage times sideFactor, with no upgrades: 2 * 0.56 = 1.12 for the
// second skin at level 2.
void PlayerController::FireSubBull5Skill(Vector2 posFire, float speed, float rot, int level) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    BulletController::Spawn(posFire, rot)
        .setBull(skin.sideSprite, 0, dmgSubShip5[level] * skin.sideFactor, speed);
}
