// Ship 3: straight rows that come faster and fly faster with the level.
#include <vector>

#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 3;
constexpr int SHAPE = 0;

struct Skin {
    int sprite;
    // Multiplies the damage after upgrades, so it scales their gain too, where ships 1 and 2 add a
    // share of the base.
    float factor;
};
constexpr Skin SKINS[] = {{5, 1}, {42, 1.5f}};

// Twice the damage of a usual shot, 1.15.
constexpr float HEAVY = 2.3f;

struct Shot {
    Vector2 barrel;
    float damage = 1.15f;
};

// One speed serves the whole volley, so its shots keep their formation as they fly.
struct Volley {
    float speed;
    std::vector<Shot> shots;
};

// The seven barrels of the upper levels, from the nose outwards.
constexpr Vector2 NOSE{0, 0.85f};
// Each step outwards lies 0.05 further back, which gives the row the shape of a shallow arrowhead.
constexpr Vector2 R1{0.15f, 0.8f};
constexpr Vector2 L1{-0.15f, 0.8f};
constexpr Vector2 R2{0.32f, 0.75f};
constexpr Vector2 L2{-0.32f, 0.75f};
constexpr Vector2 R3{0.47f, 0.7f};
constexpr Vector2 L3{-0.47f, 0.7f};

// clang-format off
const Weapon::ByLevel<Volley> VOLLEYS{{
    {14, {Shot{{0, 0.7f}}}},
    {14, {Shot{{-0.1f, 0.7f}}, Shot{{0.1f, 0.7f}}}},
    {14, {{{0, 0.7f}}, {{0.28f, 0.6f}}, {{-0.28f, 0.6f}}}},
    {14, {{{0.08f, 0.7f}}, {{-0.08f, 0.7f}}, {{0.28f, 0.6f}}, {{-0.28f, 0.6f}}}},
    {14, {{{0, 0.73f}}, {{0.15f, 0.7f}}, {{-0.15f, 0.7f}}, {{0.28f, 0.6f}}, {{-0.28f, 0.6f}}}},
    {14, {{R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {14, {{NOSE}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {14, {{NOSE, HEAVY}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {16, {{NOSE, HEAVY}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {18, {{NOSE}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {20, {{NOSE, HEAVY}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {22, {{NOSE, HEAVY}, {R1, HEAVY}, {L1}, {R2}, {L2}, {R3}, {L3}}},
    {23, {{NOSE, HEAVY}, {R1}, {L1}, {R2}, {L2}, {R3}, {L3, 1.75f}}},
    {28, {{NOSE, HEAVY}, {R1, HEAVY}, {L1, HEAVY}, {R2, HEAVY}, {L2}, {R3}, {L3}}},
}};
// clang-format on

}  // namespace

// From row 6 on a volley keeps seven shots, so higher rows gain by speed, from 14 up to 28, and by
// HEAVY shots.
void PlayerController::FireYellow(int level) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    const Volley& volley = VOLLEYS[level];
    for (const Shot& shot : volley.shots) {
        // Where upgrades and wings add nothing, a HEAVY shot with the second skin does 2.3 * 1.5 =
        // 3.45.
        const float damage = Weapon::WithUpgrades(shot.damage * WingFactorAt(level), SHIP);
        BulletController::Spawn(Object().Position() + shot.barrel)
            .setBull(skin.sprite, SHAPE, damage * skin.factor, volley.speed);
    }
}
