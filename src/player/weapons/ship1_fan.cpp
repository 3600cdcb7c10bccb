// Ship 1: a fan of plain bolts that gains one with each level.
#include <vector>

#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 1;
constexpr int SHAPE = 8;
constexpr float SPEED = 14;
constexpr float SUPER_SPEED = 16;
constexpr float SUPER_DAMAGE = 2;

struct Skin {
    int sprite;
    /// A share of the damage before upgrades.
    float bonus;
};
// Indexed by Weapon::Skin, so the order is that of the ship's skins, and a new skin needs a row
// here.
constexpr Skin SKINS[] = {{0, 0}, {24, 0.25f}, {25, 0.5f}, {26, 1}};

struct Bolt {
    float angle;
    // Holds for bolts that name an angle alone: they all leave from one point ahead of the ship
    // and part by angle.
    Vector2 offset{0, 1};
};

// clang-format off
const Weapon::ByLevel<std::vector<Bolt>> VOLLEYS{{
    {Bolt{0}},
    {{0, {0.08f, 1}}, {0, {-0.08f, 1}}},
    {{0, {0, 1.1f}}, {0, {-0.16f, 1}}, {0, {0.16f, 1}}},
    {{2}, {-2}, {5}, {-5}},
    {{2.5f}, {-2.5f}, {5}, {-5}, {0}},
    {{2}, {-2}, {4}, {-4}, {6}, {-6}},
    {{2.5f}, {-2.5f}, {5}, {-5}, {0}, {7.5f}, {-7.5f}},
    {{2}, {-2}, {4}, {-4}, {6}, {-6}, {8}, {-8}},
    {{2.5f}, {-2.5f}, {5}, {-5}, {0}, {7.5f}, {-7.5f}, {10}, {-10}},
    {{2}, {-2}, {4}, {-4}, {6}, {-6}, {8}, {-8}, {10}, {-10}},
    {{2.5f}, {-2.5f}, {5}, {-5}, {0}, {7.5f}, {-7.5f}, {10}, {-10}, {12.5f}, {-12.5f}},
    {{1.5f}, {-1.5f}, {3.5f}, {-3.5f}, {5.5f}, {-5.5f},
     {7.5f}, {-7.5f}, {9.5f}, {-9.5f}, {11.5f}, {-11.5f}},
    {{1.5f}, {-1.5f}, {3.5f}, {-3.5f}, {5.5f}, {-5.5f}, {0},
     {7.5f}, {-7.5f}, {9.5f}, {-9.5f}, {11.5f}, {-11.5f}},
    {{2.5f}, {-2.5f}, {5}, {-5}, {0}, {7.5f}, {-7.5f}, {10}, {-10}, {12.5f}, {-12.5f}},
}};
// clang-format on

}  // namespace

void PlayerController::FireRed(int level) {
    const bool isSuper = level == Weapon::SUPER_LEVEL;
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    // Below the super level every bolt has a base of 1, so a level adds power through its number
    // of bolts.
    const float base = isSuper ? SUPER_DAMAGE * dmgSuperWing : 1;
    // The skin's share is taken of the base and not of the upgraded damage: in a super volley with
    // dmgSuperWing at 1, a bonus of 0.5 adds 1.
    const float damage = Weapon::WithUpgrades(base, SHIP) + skin.bonus * base;
    // Rows 0 to 12 hold one to thirteen bolts, and the last row holds eleven.
    for (const Bolt& bolt : VOLLEYS[level]) {
        BulletController::Spawn(Object().Position() + bolt.offset, bolt.angle)
            .setBull(skin.sprite, SHAPE, damage, isSuper ? SUPER_SPEED : SPEED);
    }
}
