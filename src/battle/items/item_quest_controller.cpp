/*
 * Lets a quest item hop out, fall and fly to the ship. Gravity moves it until the ship touches its
 * wide collider; from then on a tween draws it in while Collect waits for the flight to end. Only
 * then is it counted and returned to the pool.
 */
#include "battle/items/item_quest_controller.h"

#include <algorithm>

#include "battle/hud/ui_gameplay.h"
#include "battle/items/pickup.h"
#include "core/inventory/item_manager.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "player/ship/player.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/ui_quest_progress.h"

namespace {

constexpr float JUMP_STRENGTH = 5;
constexpr Vector2 WIDEST_JUMP{0.2f, 0.7f};
/// From here on it jumps only inward.
constexpr float NEAR_EDGE_X = 2.7f;
constexpr float COLLECT_SECONDS = 0.5f;

}  // namespace

void ItemQuestController::OnEnable() {
    // The object is reused from the pool, so the flag of its last flight must be cleared.
    isMoveToPlayer = false;
    const int weeks = static_cast<int>(listSprQuest.size());
    // With 12 sprites, week 14 shows the twelfth. The list must not be empty.
    const int week = std::clamp(ItemManager::GetCurrentWeek(), 1, weeks);
    sprQuest->sprite = ItemManager::isHalloween ? sprHalloween : listSprQuest[week - 1];

    const float x = Object().Position().x;
    const float sideways =
        Random::Float(x <= -NEAR_EDGE_X ? 0 : -WIDEST_JUMP.x, x >= NEAR_EDGE_X ? 0 : WIDEST_JUMP.x);
    // In the middle of the screen this gives up to 1 sideways and 3.5 upwards.
    rBody->AddImpulse(Vector2{sideways, WIDEST_JUMP.y} * JUMP_STRENGTH);
}

void ItemQuestController::OnFrame() {
    if (!isMoveToPlayer) {
        Pickup::DropIfMissed(Object());
        return;
    }
    // Aimed anew on every frame, so that it follows the ship.
    Tween::Move(Object(), Player::Instance()->Object().Position(), COLLECT_SECONDS)
        .SetEase(Ease::OutQuint);
}

void ItemQuestController::OnOverlapEnter(Collider& other) {
    // The flag lets only the first touch count; another during the flight would start a second
    // Collect.
    if (Pickup::IsShip(other) && !isMoveToPlayer) {
        isMoveToPlayer = true;
        Start(Collect());
    }
}

Sequence ItemQuestController::Collect() {
    co_await Seconds(COLLECT_SECONDS);
    ++AchivermentManager::collectQuestItem;
    AchivermentManager::UpdateData();
    ItemManager::SetItemWeekyQuest(1);
    // The counter may be absent. It is refreshed after the item has been added.
    if (const Ref<UIQuestProgress>& counter = UIGameplay::instance->uiQuest) {
        counter->UpdateText();
    }
    Pickup::Collect(Object());
}
