/*
 * Holds the shared steps of a pickup's life: falling, being missed, being touched and being
 * collected. Missed and collected pickups alike go back to the pool.
 */
#include "battle/items/pickup.h"

#include "core/pools/pool_utils.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "kit/layers.h"
#include "player/ship/player.h"

namespace {

constexpr float LOST_BELOW_Y = -10;

}  // namespace

void Pickup::DropIfMissed(SceneObject& pickup) {
    if (pickup.Position().y <= LOST_BELOW_Y) {
        PoolUtils::Despawn(pickup);
    }
}

void Pickup::Fall(SceneObject& pickup, float unitsPerSecond) {
    // Scaled by the frame time, so the speed doesn't depend on the frame rate.
    pickup.Translate({0, -unitsPerSecond * Time::Delta()});
    DropIfMissed(pickup);
}

bool Pickup::IsShip(const Collider& other) {
    return other.HasTag(Tag::PLAYER);
}

void Pickup::Collect(SceneObject& pickup) {
    SoundManager::Instance().PlaySoundFx(GAMESTATE::SOUND_COIN);
    // The effect comes from the player, so it outlasts the pickup.
    Player::Instance()->SpawEffectTakeBonus();
    PoolUtils::Despawn(pickup);
}
