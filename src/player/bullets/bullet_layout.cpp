// The pooled bullets and their effects.
#include <array>

#include "core/pools/timed_effects.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"
#include "player/bullets/bullet_effects.h"
#include "player/player_builders.h"

namespace {

// The weapons ask for these by slot. A slot that none of them uses holds ship 1's bolt.
// clang-format off
constexpr std::array<std::string_view, 79> SHIP_SHOTS{
    /*  0 */ "ship1", "ship2", "ship1",
    /*  3 */ "ship1", "ship1", "ship3",
    /*  6 */ "ship4_main1", "ship4_main2", "ship4_main3",
    /*  9 */ "ship4_main4", "ship4_seeker", "ship6_main1",
    /* 12 */ "ship6_main2", "ship6_main3", "ship6_main4",
    /* 15 */ "ship6_spark", "ship6_side1", "ship6_side2",
    /* 18 */ "ship6_side3", "ship1", "ship1",
    /* 21 */ "ship7", "ship8", "ship8_side",
    /* 24 */ "ship1_skin1", "ship1_skin2", "ship1_skin3",
    /* 27 */ "ship1", "ship1", "ship2_skin1",
    /* 30 */ "ship1", "ship1", "ship1",
    /* 33 */ "ship1", "ship4_skin1_main1", "ship4_skin1_main2",
    /* 36 */ "ship4_skin1_main3", "ship4_skin1_main4", "ship4_skin1_seeker",
    /* 39 */ "ship9_bomb", "ship9_wisp", "ship9_blaze",
    /* 42 */ "ship3_skin1", "ship7_skin2", "ship7_skin2_side",
    /* 45 */ "ship4_skin2_main1", "ship4_skin2_main2", "ship4_skin2_main3",
    /* 48 */ "ship4_skin2_main4", "ship4_skin2_seeker", "ship10_shell1",
    /* 51 */ "ship10_shell2", "ship10_shell3", "ship10_shell4",
    /* 54 */ "ship10_shell5", "ship10_fragment", "ship10_skill",
    /* 57 */ "ship10_reborn_shell1", "ship10_reborn_shell2", "ship10_reborn_shell3",
    /* 60 */ "ship10_reborn_shell4", "ship10_reborn_shell5", "ship10_reborn_fragment",
    /* 63 */ "ship8_skin2", "ship8_skin2_side", "ship6_skin1_side1",
    /* 66 */ "ship6_skin1_side2", "ship6_skin1_side3", "ship6_skin1_main1",
    /* 69 */ "ship6_skin1_main2", "ship6_skin1_main3", "ship6_skin1_main4",
    /* 72 */ "ship5_side", "ship5_skin1_side", "ship5_skin2_side",
    /* 75 */ "ship7_skin1", "ship2_skin2", "ship8_skin1",
    /* 78 */ "ship8_skin1_side",
};

// `setBullMini` picks from these by slot, so the order is part of the contract with its callers.
constexpr std::array<std::string_view, 6> MINI_SHOTS{
    "mini1", "mini2", "mini1", "mini6", "mini6_frost", "mini7"};

// Width and height of each hit box. The position is the box number that the set-ups take, and both
// the bolts (8) and the split sparks (5) are asked for by fixed number, so new shapes belong at
// the end.
constexpr std::array<Vector2, 15> SHAPES{{
    {0.18f, 0.42f},  //  0 needles and wisps
    {0.28f, 0.44f},  //  1 chevrons and fragments
    {0.46f, 0.90f},  //  2 ship 4's heaviest
    {0.20f, 0.36f},  //  3 seekers
    {0.20f, 0.20f},  //  4 unused
    {0.20f, 0.24f},  //  5 sparks of a split
    {0.50f, 0.60f},  //  6 ship 6's orb
    {0.28f, 0.48f},  //  7 ship 6's sides
    {0.22f, 0.54f},  //  8 bolts
    {1.50f, 1.50f},  //  9 the shield bomb
    {0.85f, 0.80f},  // 10 a wider blaze
    {1.30f, 0.70f},  // 11 the widest blaze, and mini ship 7's wave
    {0.40f, 0.40f},  // 12 unused
    {0.52f, 0.80f},  // 13 shells
    {0.86f, 0.86f},  // 14 ship 10's skill
}};
// clang-format on

constexpr std::array<Vector2, 1> SEEKER_SHAPE{{{0.36f, 0.36f}}};
constexpr std::array<Vector2, 1> ROCKET_SHAPE{{{0.24f, 0.6f}}};

// Keeps the order of the names, so a slot in the table is the same slot in the sprite list. A name
// such as "ship7" becomes "shots/ship7".
std::vector<Sprite> ShotSprites(std::span<const std::string_view> names) {
    std::vector<Sprite> sprites;
    for (const std::string_view name : names) {
        sprites.emplace_back(std::string("shots/").append(name));
    }
    return sprites;
}

// The first shape only gives the collider something to start with; `Arm` replaces its size at
// every shot. `shapes` must not be empty and must outlive the bullet, which keeps a view of it and
// no copy. The caller still has to fill the sprite list that its set-up reads.
BulletController& AddBullet(SceneObject& root, std::span<const Vector2> shapes) {
    root.tag = Tag::PLAYER_BULLET;
    root.drawOrder = DrawLayer::PLAYER_SHOTS;
    BulletController& bullet = root.Add<BulletController>();
    bullet.coll = shapes;
    bullet.mSpriteRenderer = root.Add<SpriteRenderer>();
    bullet.mRigidbody2D = root.Add<Body>();
    bullet.hitShape = root.Add<Collider>(Shape::Box(shapes.front()));
    return bullet;
}

// Starts a quarter of a unit below the bullet's centre, is drawn one step behind it and fades to
// nothing along its length.
void AddExhaust(SceneObject& root, Color color, float width) {
    TrailRenderer& trail = root.AddChild("exhaust", {0, -0.25f}).Add<TrailRenderer>();
    trail.seconds = 0.22f;
    trail.startWidth = width;
    trail.startColor = color;
    trail.endColor = color.WithAlpha(0);
    trail.additive = true;
    trail.orderOffset = -1;
}

// Made switched off; `ShowSkillWake` puts it in its place among the children and switches it on.
// The signature has to match `makeSkillWake`.
SceneObject& AddSkillWake(SceneObject& bullet) {
    SceneObject& halo = bullet.AddInactiveChild("fxSkill10");
    Effects::Add(halo, "ship_skill_wake");
    return halo;
}

// The release time comes from the effect itself, so a longer or shorter effect needs no change
// here.
void AddImpact(SceneObject& root, std::string_view effect) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, effect);
    root.Add<EffectRelease>(Effects::Seconds(effect));
}

}  // namespace

// The one template with the long sprite lists, all the shapes and a wake builder, so stunning
// bolts and ship 10's skill shot have to be spawned from it.
void BuildBullPlayer(SceneObject& root) {
    // Static because every bullet only views these lists: they are built at the first call, shared
    // by all bullets and must stay alive as long as any of them.
    static const std::vector<Sprite> shipShots = ShotSprites(SHIP_SHOTS);
    static const std::vector<Sprite> miniShots = ShotSprites(MINI_SHOTS);
    BulletController& bullet = AddBullet(root, SHAPES);
    bullet.imageBull = shipShots;
    bullet.imageBullMini = miniShots;
    bullet.makeSkillWake = AddSkillWake;
}

// Has a single sprite and a single box, so only slot 0 of each exists. That suits `setBullet` with
// any code but `STUNNING`, which asks for higher slots.
void BuildBullPlayerNew2(SceneObject& root) {
    static const Sprite look = "shots/ship7_seeker";
    AddBullet(root, SEEKER_SHAPE).imageBull = {&look, 1};
    root.Add<BulletNew>();
    AddExhaust(root, Color::Hex(0x8f8cff, 0.45f), 0.14f);
}

// Meant for `setBulletRocket`, again with slot 0 alone: `STUNNING` would ask for box 8, which this
// template lacks.
void BuildRocket(SceneObject& root) {
    static const Sprite look = "shots/rocket";
    AddBullet(root, ROCKET_SHAPE).imageBull = {&look, 1};
    AddExhaust(root, Color::Hex(0x7fa8ff, 0.6f), 0.13f);
}

// Fills `imageBullMini` where the larger rocket fills `imageBull`, because `setBulletRocketMini`
// reads its sprite from there. The box is the same, and the set-up's `valueScale` then resizes the
// whole object.
void BuildRocketMiniShip(SceneObject& root) {
    static const Sprite look = "shots/mini_rocket";
    AddBullet(root, ROCKET_SHAPE).imageBullMini = {&look, 1};
    AddExhaust(root, Color::Hex(0x6fe3ff, 0.5f), 0.08f);
}

// Adds no `BulletController`, so the bullet set-ups do not apply to it. It shares the bullets'
// drawing layer.
void BuildFireball(SceneObject& root) {
    root.drawOrder = DrawLayer::PLAYER_SHOTS;
    root.Add<FireBallParticle>();
    Effects::Add(root, "ship_fireball");
}

void BuildEffHitBull10(SceneObject& root) {
    AddImpact(root, "ship_shell_burst");
}

void BuildEffHitShield(SceneObject& root) {
    AddImpact(root, "ship_shot_deflected");
}
