/*
 * Plays a sound every five seconds in a world-boss battle and, when the boss is disabled, moves
 * the shared battle state to `WaitWin`.
 */
#include "enemies/bosses/boss_campain.h"

#include "battle/flow/game_manager.h"
#include "battle/flow/hostile_sounds.h"
#include "core/state/game_state.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float ROAR_PERIOD_SECONDS = 5;

}  // namespace

Sequence BossCampain::Roar() {
    while (true) {
        co_await Seconds(ROAR_PERIOD_SECONDS);
        const Ref<GameManager> battle = GameManager::Instance();
        // The first check comes after a full wait. Failing it ends the sequence for good, so other
        // battles hear nothing.
        if (!battle || !battle->isBossWorld) {
            co_return;
        }
        HostileSounds::PlaySoundFx(GAMESTATE::SOUND_TRANSFORM10);
    }
}

void BossCampain::OnDisable() {
    // The state outlives the scene, and leaving a battle is not winning it.
    if (Scenes::IsTearingDown()) {
        return;
    }
    const Ref<GameManager> battle = GameManager::Instance();
    if (battle && (battle->bossCampaign || battle->isBossWorld)) {
        GameManager::state = GameManager::State::WaitWin;
    }
}
