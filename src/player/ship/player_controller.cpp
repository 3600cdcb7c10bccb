#include "player/ship/player_controller.h"

#include "engine/scene/scenes.h"

Ref<PlayerController> PlayerController::Instance() {
    if (!mInstance) {
        mInstance = Scenes::FindFirst<PlayerController>();
    }
    return mInstance;
}

// PENDING
void PlayerController::LevelBullUp(int) {}

// PENDING
void PlayerController::UpdateLevelBull(int) {}

// PENDING
void PlayerController::DownBull(int) {}

// PENDING
void PlayerController::ApplyDebuff(PlayerDebuff, float) {}

// PENDING
void PlayerController::RemoveDebuff(PlayerDebuff) {}

// PENDING
void PlayerController::ShowScreenEffect(ScreenEffect) {}

// PENDING
void PlayerController::StartCooldownFrozen() {}

// PENDING
void PlayerController::BreakFrozen() {}
