// Ship 4: one heavy round straight ahead, and pairs of light seekers.
#include <span>

#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 4;
constexpr float MUZZLE_Y = 0.7f;
constexpr float MAIN_SPEED = 23;
constexpr float SEEKER_SPEED = 15;
constexpr int SEEKER_SHAPE = 3;

struct Skin {
    /// Added to the main round's plain sprite slot.
    int mainSpriteShift;
    /// A share of the main round's damage before the ownership bonus.
    float mainBonus;
    int seekerSprite;
    float seekerDamage;
};
// The plain main slots 6 to 9 become 34 to 37 or 45 to 48, and each skin's seeker picture is the
// slot after its last one.
constexpr Skin SKINS[] = {{0, 0, 10, 1}, {28, 0.5f, 38, 1.5f}, {39, 1, 49, 2}};

// Fired twice, with x and angle mirrored for the left side.
struct SeekerPair {
    float x;
    float angle;
};
constexpr SeekerPair FEW[] = {{0.5f, 15}, {0.7f, 30}};
// A volley takes a run from the front, so the order decides which pairs join first: three pairs
// means angles 15, 30 and 5.
constexpr SeekerPair MANY[] = {{0.6f, 15}, {0.7f, 30}, {0.5f, 5}, {0.8f, 45}, {0.8f, 60}};

struct Volley {
    /// The plain sprite slot, 6 to 9, which also picks the shape.
    int calibre;
    float damage;
    // Points into FEW or MANY, so those arrays must outlive the table. It is empty in the first
    // two rows.
    std::span<const SeekerPair> seekers;
};

constexpr Weapon::ByLevel<Volley> VOLLEYS{{
    {6, 1, {}},
    {7, 2, {}},
    {6, 1, {FEW, 1}},
    {7, 2, {FEW, 1}},
    {8, 3, {FEW, 1}},
    {9, 4, {FEW, 1}},
    {8, 3, {FEW, 2}},
    {9, 4, {FEW, 2}},
    {9, 5, {FEW, 2}},
    {8, 4, {MANY, 3}},
    {9, 5, {MANY, 3}},
    {8, 4, {MANY, 4}},
    {9, 5, {MANY, 4}},
    {9, 11, {MANY, 5}},
}};

}  // namespace

void PlayerController::FireBull4(int level) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    const Volley& volley = VOLLEYS[level];
    const Vector2 muzzle = Object().Position() + Vector2(0, MUZZLE_Y);
    const float base = volley.damage * WingFactorAt(level);
    // Integer division turns the calibres 6, 7, 8 and 9 into the shapes 0, 1, 1 and 2.
    BulletController::Spawn(muzzle).setBull(
        volley.calibre + skin.mainSpriteShift, (volley.calibre - 5) / 2,
        Weapon::WithOwnership(base, SHIP) + skin.mainBonus * base, MAIN_SPEED);
    if (volley.seekers.empty()) {
        return;
    }
    // One search for each side serves the whole volley, so all seekers of a side are given the
    // same target.
    SceneObject* right = Targeting::getDirRight(Object());
    SceneObject* left = Targeting::getDirLeft(Object());
    for (const auto& [x, angle] : volley.seekers) {
        FireAim(muzzle + Vector2(x, 0), -angle, right);
        FireAim(muzzle - Vector2(x, 0), angle, left);
    }
}

void PlayerController::FireAim(Vector2 posFire, float rot, SceneObject* dir) {
    const Skin& skin = SKINS[Weapon::Skin(SHIP)];
    // Level and upgrades don't count here: the damage comes from the skin and the wing factor
    // alone, so higher levels gain by more seekers.
    BulletController::Spawn(posFire, rot)
        .setBull(skin.seekerSprite, SEEKER_SHAPE, skin.seekerDamage * WingFactorInSuper(),
                 SEEKER_SPEED, dir);
}
