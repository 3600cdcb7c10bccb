/*
 * Assembles the three kinds of pickup: bonus, mini ship and quest item. MakePickup gives each the
 * same body, a round collider on the root with a glow and a pulsing picture as children, and
 * returns the picture's renderer for the controller to change later. The sprite lists filled here
 * are indexed by the controllers, so their order matters.
 */
#include <fmt/format.h>

#include "battle/battle_builders.h"
#include "battle/items/bonus_controller.h"
#include "battle/items/bonus_mini_controller.h"
#include "battle/items/item_quest_controller.h"
#include "core/profile/hangar.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "kit/kit.h"

namespace {

constexpr float FALL_SPEED = 2.4f;
/// Wider than they look: the ship's own shape is tiny, and a near miss should count.
constexpr float CATCH_RADIUS = 0.75f;
// Wider still, because touching it only starts the flight to the ship.
constexpr float QUEST_PULL_RADIUS = 1.3f;
constexpr int QUEST_LOOKS = 12;

/// Answers the picture, which pulses over a glow.
SpriteRenderer& MakePickup(SceneObject& root, Sprite sprite, float radius, Color glowTint) {
    root.layer = HitLayer::PICKUP;
    root.drawOrder = DrawLayer::PICKUPS;
    root.Add<Collider>(Shape::Circle(radius));
    SpriteRenderer& glow = root.AddChild("glow").Add<SpriteRenderer>("fx/glow");
    glow.additive = true;
    glow.color = glowTint.WithAlpha(0.55f);
    glow.size = Vector2{1.5f, 1.5f};
    // The picture has its own object, so the pulse changes neither the collider nor the glow.
    SceneObject& picture = root.AddChild("picture");
    picture.Add<Pulsing>(0.08f, 0.8f);
    return picture.Add<SpriteRenderer>(std::move(sprite));
}

}  // namespace

void BuildBonus(SceneObject& root) {
    BonusController& bonus = root.Add<BonusController>();
    bonus.speed = FALL_SPEED;
    // The order follows the item codes: 10 shows the first and 11 the second, while the last
    // stands for any other code.
    bonus.sprites = {"pickups/power", "pickups/super", "pickups/capsule"};
    bonus.render = MakePickup(root, bonus.sprites.front(), CATCH_RADIUS, Theme::GOOD);
}

void BuildBonusMini(SceneObject& root) {
    BonusMiniController& bonus = root.Add<BonusMiniController>();
    bonus.speed = FALL_SPEED;
    for (int mini = 1; mini <= Hangar::MINI_SHIP_COUNT; ++mini) {
        // Mini ships count from 1, but the list from 0: mini ship 1 is type 0.
        bonus.listSprMini.push_back(ShipArt::MiniHull(mini));
    }
    SpriteRenderer& capsule = MakePickup(root, "pickups/mini_capsule", CATCH_RADIUS, Theme::CYAN);
    // A child of the capsule's picture, so it pulses together with it.
    SceneObject& passenger = capsule.Object().AddChild("mini");
    passenger.SetLocalScale(0.78f);
    bonus.sprBonusMini = passenger.Add<SpriteRenderer>(bonus.listSprMini.front());
}

void BuildBonusQuest(SceneObject& root) {
    Body& body = root.Add<Body>();
    // Weak gravity and some drag turn the opening hop into a slow fall; this pickup has no fall
    // speed of its own.
    body.gravityScale = 0.4f;
    body.drag = 1.1f;
    ItemQuestController& item = root.Add<ItemQuestController>();
    item.rBody = body;
    // Left without a sprite, since OnEnable chooses one by the week or for Halloween.
    item.sprQuest = MakePickup(root, {}, QUEST_PULL_RADIUS, Theme::GOLD);
    item.sprHalloween = "pickups/quest_halloween";
    for (int look = 1; look <= QUEST_LOOKS; ++look) {
        item.listSprQuest.emplace_back(fmt::format("pickups/quest{}", look));
    }
}
