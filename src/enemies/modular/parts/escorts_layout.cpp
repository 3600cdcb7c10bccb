/*
 * Builds the fighter and the healer on a given root. Both go through Equip for collider, picture,
 * hit flash, hit points and flight, and then add what is their own: a gun, or a healing stream.
 */
#include "enemies/effects/hit_flash.h"
#include "enemies/enemies_builders.h"
#include "enemies/modular/parts/escorts.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

EscortFlight& Equip(ZelEnemy& ship, Sprite sprite, Rect area) {
    SceneObject& root = ship.Object();
    root.tag = Tag::HOSTILE;
    root.layer = HitLayer::ENEMY;
    root.drawOrder = DrawOrder{DrawLayer::ENEMIES.layer + 1};
    root.Add<Collider>(Shape::Circle(0.28f));
    auto& picture = root.AddChild("picture").Add<SpriteRenderer>(std::move(sprite));
    root.Add<HitFlash>().sprites = {picture};
    // Starting values; a spawner with shipHealth above 0 puts its own figure in place of this
    // maximum.
    ship.hp = ship.maxHp = 10;
    ship.pointForDie = 10;
    auto& flight = root.Add<EscortFlight>();
    flight.area = area;
    return flight;
}

}  // namespace

void BuildBossEscort(SceneObject& root) {
    EscortFlight& flight = Equip(root.Add<ZelEnemy>(), "enemies/escort", {{-3, -0.3f}, {3, 1.5f}});
    // Takes the first shot of the stock gun, so the "escort" gun must have at least one.
    flight.shot = AddStockGun(root, "escort")._ShotList.front()._ShotObj;
}

void BuildBossHealer(SceneObject& root) {
    auto& healer = root.Add<ZelHealer>();
    // Its flight is given no shot, so it only moves, and rests longer than a fighter.
    Equip(healer, "enemies/healer", {{-3, 0}, {3, 1.2f}}).restSeconds = 3;
    healer.healingToolContainer = root.AddChild("tool");
    healer.healingTool = Effects::Add(*healer.healingToolContainer, "boss_healing");
    // The stream must wait for a patient; ZelHealer starts and stops it.
    healer.healingTool->playOnEnable = false;
}
