/*
 * Redraws nextPosition in an endless loop while the special skin flag was set at the start.
 */
#include "battle/waves/spawn_enemy_bomb.h"

#include "core/inventory/item_manager.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"

namespace {

constexpr float LONGEST_GAP_SECONDS = 7;
constexpr float REACH = 3.2f;

}  // namespace

void SpawnEnemyBomb::StartAction() {
    Log::Info("STart");
    if (ItemManager::isSpecialSkin) {
        // Stops an earlier loop first, so a repeated call leaves one running, not two.
        StopAction();
        Start(DrawPlaces());
    }
}

Sequence SpawnEnemyBomb::DrawPlaces() {
    while (true) {
        const float delay = Random::Float(0, LONGEST_GAP_SECONDS);
        nextPosition = {Random::Float(-REACH, REACH), Object().Position().y};
        co_await Seconds(delay);
    }
}
