// Ship 6: an orb that splits into sparks on whatever it strikes, between two lighter shots.
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 6;
constexpr int MAIN_SHAPE = 6;
constexpr int SIDE_SHAPE = 7;
constexpr float OWNERSHIP_SHARE = 0.85f;
constexpr Vector2 NOSE{0, 0.7f};
constexpr Vector2 SIDE_BARRELS[] = {{-0.52f, 0.7f}, {0.52f, 0.7f}};

struct Skin {
    float factor;
    // The slots of the smallest pictures.
    int sideSprite;
    int mainSprite;
};
// Side pictures use three slots and main ones four, so the skins fill 16 to 18 and 11 to 14, or 65
// to 67 and 68 to 71.
constexpr Skin SKINS[] = {{1, 16, 11}, {1.3f, 65, 68}};

struct Shot {
    float damage;
    float speed;
    /// Counted from the skin's smallest picture.
    int size;
};

// The code is handed to the orb as its bullet type, while the side shots are PLAIN. It runs from 1
// to 13 with the rows and ends at 16.
struct Volley {
    Shot side;
    Shot main;
    /// The higher, the more sparks.
    int code;
};

constexpr Weapon::ByLevel<Volley> VOLLEYS{{
    {{0.55f, 10, 0}, {1.1f, 20, 0}, 1},
    {{1.1f, 10, 0}, {2.2f, 20, 0}, 2},
    {{1.65f, 10, 0}, {3.3f, 20, 0}, 3},
    {{2.2f, 15, 0}, {4.4f, 25, 1}, 4},
    {{2.75f, 15, 1}, {5.5f, 25, 1}, 5},
    {{2.75f, 15, 1}, {6.6f, 25, 1}, 6},
    {{2.75f, 20, 1}, {7.7f, 25, 2}, 7},
    {{2.75f, 20, 1}, {8.25f, 25, 2}, 8},
    {{2.75f, 20, 2}, {8.8f, 25, 2}, 9},
    {{3.3f, 25, 2}, {8.8f, 30, 3}, 10},
    {{3.3f, 25, 2}, {9.35f, 30, 3}, 11},
    {{3.85f, 25, 2}, {9.35f, 30, 3}, 12},
    {{3.85f, 30, 2}, {9.9f, 30, 3}, 13},
    {{4.4f, 40, 2}, {13.2f, 40, 3}, 16},
}};

}  // namespace

// Applies the wing factor and picks the pictures, but leaves ownership and the skin's factor to
// the overload below, so that neither is counted twice.
void PlayerController::FireBull6(int level) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    const auto& [side, main, code] = VOLLEYS[level];
    const Vector2 ship = Object().Position();
    for (const Vector2& barrel : SIDE_BARRELS) {
        FireBull6(ship + barrel, side.damage * WingFactorAt(level), side.speed,
                  skin.sideSprite + side.size, SIDE_SHAPE, BulletController::PLAIN);
    }
    FireBull6(ship + NOSE, main.damage * WingFactorAt(level), main.speed,
              skin.mainSprite + main.size, MAIN_SHAPE, code);
}

void PlayerController::FireBull6(Vector2 posFire, float dmg, float speed, int img, int box,
                                 int type) {
    // Ownership goes in before the skin's factor, which therefore scales it too. An orb of 1.1
    // with no ownership gain and the second skin does 1.43.
    const float damage =
        Weapon::WithOwnership(dmg, SHIP, OWNERSHIP_SHARE) * SKINS[Weapon::Skin(SHIP)].factor;
    BulletController::Spawn(posFire).setBull(img, box, damage, speed, nullptr, type);
}
