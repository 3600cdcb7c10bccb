/*
 * Assembles a hull from its art and a table of guns: wings, body, skins, engines and muzzle
 * flashes. The parts that ShipModel moves or fires later are handed to it as references. Flames
 * hang on the body and bank with it, while the wings, exhaust and muzzles hang on the model and
 * keep still.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/widgets/image_change.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/motion.h"
#include "kit/ship_portrait.h"
#include "player/ship/ship_model.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int WING_COUNT = 3;

struct Guns {
    Color flash;
    float size;
    Vector2 nose;
    /// The right one of a pair; none when x is 0.
    Vector2 wing;
};

// One row per ship, in ship order: ship 1 is row 0.
constexpr std::array<Guns, Weapon::TYPE_COUNT> GUNS{{
    {Color::Hex(0x6fe3ff), 1, {0, 0.76f}, {}},
    {Color::Hex(0x6dffa8), 0.85f, {0, 0.76f}, {0.6f, 0.5f}},
    {Color::Hex(0xdfff7a), 0.8f, {0, 0.72f}, {0.32f, 0.62f}},
    {Color::Hex(0x7fb0ff), 1.3f, {0, 0.78f}, {}},
    {Color::Hex(0x6fe3ff), 0.8f, {0, 0.7f}, {}},
    {Color::Hex(0x4dffd8), 1, {0, 0.8f}, {0.52f, 0.7f}},
    {Color::Hex(0xa9a4ff), 0.9f, {0, 0.86f}, {0.5f, 0.68f}},
    {Color::Hex(0x6fc0ff), 0.9f, {0, 0.72f}, {0.37f, 0.62f}},
    {Color::Hex(0x8f9bff), 1, {0, 0.84f}, {}},
    {Color::Hex(0x8fe8ff), 1.9f, {0, 0.92f}, {}},
}};

SceneObject& AddSuperWings(SceneObject& model) {
    SceneObject& wings = model.AddInactiveChild("superWings");
    // Keeps the sprite name within wing1 to wing3: a stored 0 gives 1, and a 7 gives 3.
    const int wing = std::clamp(ItemManager::GetSuperWingUsing(), 1, WING_COUNT);
    Effects::Add(wings, "ship_super_aura").orderOffset = -3;
    wings.Add<SpriteRenderer>(fmt::format("ships/wing{}", wing)).orderOffset = -2;
    wings.Add<PopIn>(0.4f);
    return wings;
}

void AddSkins(SceneObject& object, int ship) {
    ImageChange& skins = object.Add<ImageChange>();
    skins.notUi = true;
    skins.indexCheck = ship;
    // Index 0 is the plain hull, so a ship with two skins lists three sprites.
    for (int skin = 0; skin <= Weapon::SkinCount(ship); ++skin) {
        skins.listSprite.push_back(ShipArt::Hull(ship, skin));
    }
}

void AddEngines(ShipModel& model, int ship) {
    for (const Vector2& nozzle : ShipArt::Nozzles(ship)) {
        SceneObject& flame = model.body->AddChild("flame", nozzle / CANVAS_UNITS_PER_WORLD_UNIT);
        SpriteRenderer& picture = flame.Add<SpriteRenderer>("fx/engine_flame");
        picture.additive = true;
        picture.orderOffset = -1;
        model.flames.emplace_back(flame);
    }
    // The exhaust starts a quarter of a unit below the first nozzle. Every ship therefore needs at
    // least one nozzle.
    const float tail = ShipArt::Nozzles(ship).front().y / CANVAS_UNITS_PER_WORLD_UNIT;
    Effects::Add(model.Object(), "ship_exhaust", {0, tail - 0.25f}).orderOffset = -1;
}

void AddMuzzle(ShipModel& model, SceneObject& parent, const Guns& guns, Vector2 position) {
    SceneObject& muzzle = Effects::Add(parent, "ship_muzzle", position).Object();
    // Wing guns flash at 70 percent of the nose gun's size: 0.595 for ship 2, whose size is 0.85.
    // A gun counts as the nose gun when its x is exactly 0.
    muzzle.SetLocalScale(position.x == 0 ? guns.size : guns.size * 0.7f);
    for (ParticleEmitter* layer : muzzle.GetAllInChildren<ParticleEmitter>()) {
        layer->playOnEnable = false;
        layer->color = guns.flash;
        // Every layer of every muzzle goes into one list, so FlashMuzzles fires all guns together.
        model.muzzles.emplace_back(layer);
    }
}

}  // namespace

ShipModel& ShipModel::Build(SceneObject& parent, int ship) {
    SceneObject& object = parent.AddInactiveChild(fmt::format("Ship{}", ship));
    ShipModel& model = object.Add<ShipModel>();
    model.superWings = AddSuperWings(object);
    model.body = object.AddChild("body");
    model.body->Add<SpriteRenderer>(ShipArt::Hull(ship));
    // Ships without skins get no ImageChange at all and keep the plain hull set above.
    if (Weapon::SkinCount(ship) > 0) {
        AddSkins(object, ship);
        AddSkins(*model.body, ship);
    }
    AddEngines(model, ship);

    // The table is checked on access, so a ship number outside 1 to 10 throws instead of reading
    // past the end.
    const Guns& guns = GUNS.at(ship - 1);
    SceneObject& muzzles = object.AddChild("muzzles");
    AddMuzzle(model, muzzles, guns, guns.nose);
    if (guns.wing.x != 0) {
        AddMuzzle(model, muzzles, guns, guns.wing);
        // Only the right gun is in the table. For ship 2, (0.6, 0.5) gives a left gun at (-0.6,
        // 0.5).
        AddMuzzle(model, muzzles, guns, {-guns.wing.x, guns.wing.y});
    }
    return model;
}
