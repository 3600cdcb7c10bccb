// Ship 2: a wide spread from barrels along its wings. The top volleys are not quite mirrored.
#include <vector>

#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 2;
constexpr int SHAPE = 1;
constexpr float SPEED = 14;

struct Skin {
    int sprite;
    /// A share of the damage before upgrades.
    float bonus;
};
constexpr Skin SKINS[] = {{1, 0}, {29, 0.5f}, {76, 1}};

// The barrels, from the nose outwards.
constexpr Vector2 NOSE{0, 1};
// Each L barrel is its R partner with x negated, so moving one means moving the other to keep the
// wings even.
constexpr Vector2 L1{-0.075f, 1};
constexpr Vector2 L2{-0.25f, 1};
constexpr Vector2 L3{-0.65f, 0.9f};
constexpr Vector2 L4{-0.85f, 0.6f};
constexpr Vector2 R1{0.075f, 1};
constexpr Vector2 R2{0.25f, 1};
constexpr Vector2 R3{0.65f, 0.9f};
constexpr Vector2 R4{0.85f, 0.6f};

// Several shots can share a barrel and differ only in angle. Left barrels carry angles of zero or
// more and right ones zero or less, so the volley opens outwards.
struct Shot {
    Vector2 barrel;
    float angle;
    // Holds for table entries that give no damage; the 1.2 of the first volley and the 2.52 and
    // 2.64 of the last override it.
    float damage = 1.452f;
};

// clang-format off
const Weapon::ByLevel<std::vector<Shot>> VOLLEYS{{
    {{NOSE, 0, 1.2f}},
    {{L2, 0}, {R2, 0}},
    {{L2, 0}, {NOSE, 0}, {R2, 0}},
    {{L2, 7.5f}, {R1, -2.5f}, {L1, 2.5f}, {R2, -7.5f}},
    {{L2, 5}, {L2, 10}, {NOSE, 0}, {R2, -10}, {R2, -5}},
    {{L2, 6.5f}, {L2, 10}, {R1, -2.5f}, {L1, 2.5f}, {R2, -10}, {R2, -6.5f}},
    {{L2, 6.5f}, {L2, 10}, {L3, 10}, {NOSE, 0}, {R2, -10}, {R2, -6.5f}, {R3, -10}},
    {{L2, 6.5f}, {L2, 10}, {L3, 10}, {R1, -2.5f}, {L1, 2.5f}, {R2, -10}, {R2, -6.5f}, {R3, -10}},
    {{L3, 15}, {L3, 10}, {L2, 10}, {L2, 5}, {NOSE, 0}, {R2, -5}, {R2, -10}, {R3, -10}, {R3, -15}},
    {{L3, 15}, {L3, 10}, {L2, 10}, {L2, 5}, {R1, -2.5f}, {L1, 2.5f},
     {R2, -5}, {R2, -10}, {R3, -10}, {R3, -15}},
    {{L3, 15}, {L3, 10}, {L2, 10}, {L2, 5}, {R1, -2.5f}, {L1, 0}, {L1, 2.5f},
     {R2, -5}, {R2, -10}, {R3, -10}, {R3, -15}},
    {{L3, 15}, {L3, 10}, {L2, 10}, {L2, 5}, {R1, -2.5f}, {R1, 0}, {L1, 0}, {L1, 2.5f},
     {R2, -5}, {R2, -10}, {R3, -10}, {R3, -15}},
    {{L4, 15}, {L3, 15}, {L3, 10}, {L2, 10}, {L2, 5}, {R1, -2.5f}, {L1, 0}, {L1, 2.5f},
     {R2, -5}, {R2, -10}, {R3, -10}, {R3, -15}, {R4, -15}},
    {{L4, 15}, {L4, 20}, {L3, 15}, {L3, 10}, {L2, 10, 2.52f}, {L2, 5, 2.52f},
     {R1, -2.5f, 2.64f}, {L1, 0, 2.64f}, {L1, 2.5f, 2.64f},
     {R2, -5, 2.64f}, {R2, -10, 2.64f}, {R3, -10, 2.64f}, {R3, -15}, {R4, -15}, {R4, -20}},
}};
// clang-format on

}  // namespace

// The level is used as the row number as it stands, so it has to be from 0 to 13.
void PlayerController::FireGreen(int level) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    for (const Shot& shot : VOLLEYS[level]) {
        // The wing factor goes into the base, so it reaches both the upgraded part and the skin's
        // share. With a factor of 1, a shot of 1.452 and a bonus of 0.5, the skin adds 0.726.
        const float base = shot.damage * WingFactorAt(level);
        BulletController::Spawn(Object().Position() + shot.barrel, shot.angle)
            .setBull(skin.sprite, SHAPE, Weapon::WithUpgrades(base, SHIP) + skin.bonus * base,
                     SPEED);
    }
}
