// hit, pickup, and the condition "pickup": what reaches the ship in play, delivered at a moment of
// the script's choosing
#include <algorithm>

#include "battle/items/bonus_controller.h"
#include "battle/items/bonus_mini_controller.h"
#include "battle/items/item_quest_controller.h"
#include "core/pools/pool_utils.h"
#include "core/profile/hangar.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "kit/layers.h"
#include "player/ship/player.h"

namespace {

/// Longer than any pickup takes to reach the ship from where it falls: a quest item flies in.
constexpr double TAKING_SECONDS = 2;

Player& Ship() {
    const Ref<Player> ship = Player::Instance();
    if (!ship) {
        Fail("there is no battle");
    }
    if (!ship->Object().IsActiveInHierarchy()) {
        Fail("the ship is not flying");
    }
    return *ship;
}

/// One enemy bullet on the ship for one step, so the ship's own rules decide what it does.
void Hit(Driver& driver) {
    Player& ship = Ship();
    if (!ship.canDie) {
        Fail("the ship is spared every hit: the ghost pilot or the developer's switch is on");
    }
    const Ref<SceneObject> shot = SceneObject::Create("DriverShot");
    shot->tag = Tag::HOSTILE;
    shot->layer = HitLayer::ENEMY_SHOT;
    shot->Add<Collider>(Shape::Circle(0.3f));
    shot->SetPosition(ship.Object().Position());
    driver.Step();
    shot->DestroyNow();
}

SceneObject* SpawnPickup(const ScriptWords& words, Vector2 at) {
    const std::string& kind = words.Text(0);
    const bool counted = kind == "mini";
    if (counted != (words.Count() == 2)) {
        Fail("usage: pickup power|super|quest|mini N");
    }
    if (kind == "power" || kind == "super") {
        auto* bonus = PoolUtils::Spawn<BonusController>("Bonus", at);
        // These two codes are kept as they are; every other one is left to chance.
        bonus->SetType(kind == "power" ? BonusController::BULLET_ITEM_INDEX
                                       : BonusController::SUPER_ITEM_INDEX);
        return &bonus->Object();
    }
    if (kind == "mini") {
        const int mini = words.Int(1);
        if (mini < 1 || mini > Hangar::MINI_SHIP_COUNT) {
            Fail("there is no mini ship {}; they are 1 to {}", mini, Hangar::MINI_SHIP_COUNT);
        }
        auto* bonus = PoolUtils::Spawn<BonusMiniController>("BonusMini", at);
        bonus->SetType(mini - 1);
        return &bonus->Object();
    }
    if (kind == "quest") {
        return PoolUtils::Spawn("BonusQuest", at);
    }
    Fail("there is no pickup {:?}", kind);
}

/// Drops it onto the ship and steps until the ship has taken it, which returns it to its pool.
void TakePickup(Driver& driver, const ScriptWords& words) {
    const Player& ship = Ship();
    SceneObject* spawned = SpawnPickup(words, ship.Object().Position());
    if (!spawned) {
        Fail("the pickup could not be made");
    }
    const Ref<SceneObject> pickup = *spawned;
    const bool taken =
        driver.StepUntil([&] { return !pickup || !pickup->IsActiveInHierarchy(); }, TAKING_SECONDS);
    if (!taken) {
        Fail("the ship has not taken the pickup");
    }
}

struct Sighting {
    std::string kind;
    Vector2 at;
};

std::string_view KindOf(const BonusController& bonus) {
    switch (bonus.type) {
        case BonusController::BULLET_ITEM_INDEX:
            return "power";
        case BonusController::SUPER_ITEM_INDEX:
            return "super";
        default:
            return "ship";
    }
}

/// The pickups on the field: power, super, ship, mini N or quest.
std::vector<Sighting> PickupsInSight() {
    std::vector<Sighting> sightings;
    for (const BonusController* bonus : Scenes::FindAll<BonusController>()) {
        sightings.push_back({std::string(KindOf(*bonus)), bonus->Object().Position()});
    }
    for (const BonusMiniController* bonus : Scenes::FindAll<BonusMiniController>()) {
        sightings.push_back({fmt::format("mini {}", bonus->type + 1), bonus->Object().Position()});
    }
    for (const ItemQuestController* item : Scenes::FindAll<ItemQuestController>()) {
        sightings.push_back({"quest", item->Object().Position()});
    }
    return sightings;
}

bool IsPickupInSight(const std::string& kind) {
    return std::ranges::any_of(PickupsInSight(), [&](const Sighting& sighting) {
        return kind == "any" || sighting.kind == kind ||
               (kind == "mini" && sighting.kind.starts_with("mini "));
    });
}

std::string DescribePickups() {
    std::vector<std::string> lines;
    for (const Sighting& sighting : PickupsInSight()) {
        lines.push_back(
            fmt::format("{} at {:.3f} {:.3f}", sighting.kind, sighting.at.x, sighting.at.y));
    }
    return lines.empty() ? "no pickup" : fmt::format("{}", fmt::join(lines, ", "));
}

}  // namespace

void AddShipCommands(Driver& driver) {
    driver.Add("hit", "", [&driver](const ScriptWords&) { Hit(driver); });
    driver.Add("pickup", "power|super|quest|mini [N]",
               [&driver](const ScriptWords& words) { TakePickup(driver, words); });
    driver.Add({.name = "pickup", .holds = IsPickupInSight, .actual = DescribePickups});
}
