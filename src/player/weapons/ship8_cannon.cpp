// Ship 8: a tight wedge of fast rounds, two slower side guns, and a shield that comes up by itself.
#include <vector>

#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 8;
constexpr int SHAPE = 8;
constexpr float SIDE_SPEED = 30;

struct Skin {
    int mainSprite;
    int sideSprite;
    int code;
    float factor;
};
constexpr Skin SKINS[] = {
    {22, 23, BulletController::RISING, 1},
    {77, 78, BulletController::SKINNED_CANNON, 1.2f},
    {63, 64, BulletController::SKINNED_CANNON, 1.4f},
};

// The wedge's places, right before left, for an odd and for an even number of rounds.
constexpr Vector2 ODD_WEDGE[] = {{0, 0},         {0.1f, -0.15f}, {-0.1f, -0.15f}, {0.2f, -0.3f},
                                 {-0.2f, -0.3f}, {0.3f, -0.45f}, {-0.3f, -0.45f}};
constexpr Vector2 EVEN_WEDGE[] = {{0.05f, 0},       {-0.05f, 0},    {0.15f, -0.15f},
                                  {-0.15f, -0.15f}, {0.25f, -0.3f}, {-0.25f, -0.3f}};

struct Volley {
    float speed;
    /// By place in the wedge.
    std::vector<float> damages;
};

const Weapon::ByLevel<Volley> VOLLEYS{{
    {20, {1.9f}},
    {25, {1.9f, 1.9f}},
    {25, {1.5f, 1.5f, 2}},
    {30, {2.5f, 2.5f, 2.5f}},
    {30, {3, 4, 3}},
    {35, {3, 3, 3, 3}},
    {35, {3.5f, 3.5f, 3.5f, 3.5f}},
    {35, {4, 4, 4, 4}},
    {40, {4, 4, 4, 4, 2}},
    {40, {3.5f, 4, 4, 4, 4}},
    {45, {3, 3, 3, 3, 3.4f, 3.4f}},
    {45, {3, 3, 3, 3, 3, 4}},
    {45, {3.5f, 3.5f, 3.5f, 3.5f, 4, 4}},
    {60, {4, 4, 4, 4, 5, 5, 5}},
}};

}  // namespace

void PlayerController::FireBull8(int level) {
    player->ActiveShield();
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    const auto& [speed, damages] = VOLLEYS[level];
    const Vector2* wedge = damages.size() % 2 == 1 ? ODD_WEDGE : EVEN_WEDGE;
    for (std::size_t i = 0; i < damages.size(); ++i) {
        const float damage = Weapon::WithOwnership(damages[i] * WingFactorAt(level), SHIP);
        BulletController::Spawn(Object().Position() + wedge[i])
            .setBull(skin.mainSprite, SHAPE, damage * skin.factor, speed, nullptr, skin.code);
    }
    FireSub8(level);
}

// The side guns are ship 6's, bonuses and all, and only the right one follows this ship's skin.
void PlayerController::FireSub8(int level) {
    if (checkFire) {
        return;
    }
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    const Vector2 ship = Object().Position();
    const auto damage = static_cast<float>(level + 1);
    FireBull6(ship + Vector2(0.38f, 0.5f), damage * skin.factor, SIDE_SPEED, skin.sideSprite, SHAPE,
              skin.code);
    FireBull6(ship + Vector2(-0.38f, 0.5f), damage, SIDE_SPEED, skin.sideSprite, SHAPE,
              BulletController::RISING);
    checkFire = true;
    Schedule("EndSub", 0.8f - 0.05f * static_cast<float>(level), [this] { checkFire = false; });
}
