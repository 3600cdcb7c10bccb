/*
 * Turns the flags that a scene's builder set into a destination, and loads it behind a short
 * progress bar. The first frame looks the destination up once, records whether it is PvP, and
 * starts the sequence that fills the bar and then asks for the scene. The flags must therefore be
 * set before the first frame; a later change has no effect.
 */
#include "core/scenes/loading_controller.h"

#include "core/inventory/item_manager.h"
#include "core/state/game_state.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace {

struct Destination {
    bool LoadingController::*flag;
    std::string_view scene;
    bool isPvP;
};

// Kept out of the table because its flag is null, and the lookup reads the controller through each
// flag.
constexpr Destination CAMPAIGN = {nullptr, "Level", false};
constexpr Destination DESTINATIONS[] = {
    {&LoadingController::endless, "EndLess", false},
    {&LoadingController::boss, "BossCampaign", false},
    {&LoadingController::multi, "MultiPlayerGame", true},
    {&LoadingController::fourPlayer, "4PlayerGame", true},
    {&LoadingController::tournament, "GameTournament", false},
    {&LoadingController::isEvent, "LevelEvent", false},
    {&LoadingController::isArena, "ArenaHome", true},
    {&LoadingController::isClan, "ClanHome", false},
};

// The first set flag in table order wins: with both `boss` and `multi` set, the result is the boss
// campaign.
const Destination& DestinationOf(const LoadingController& controller) {
    for (const Destination& destination : DESTINATIONS) {
        if (controller.*destination.flag) {
            return destination;
        }
    }
    return CAMPAIGN;
}

}  // namespace

void LoadingController::OnFirstFrame() {
    imageUi = Object().Require<Image>();
    const Destination& destination = DestinationOf(*this);
    // Written for every destination, so that a battle against the game does not inherit `true`
    // from an earlier PvP one.
    GAMESTATE::isPvP = destination.isPvP;
    if (destination.flag == &LoadingController::multi) {
        ItemManager::isLoadingMulti = true;
    }
    Start(FillThenLoad(destination.scene));
}

Sequence LoadingController::FillThenLoad(std::string_view scene) {
    for (float elapsed = 0; elapsed < LOAD_SECONDS; elapsed += Time::RealDelta()) {
        imageUi->fillAmount = elapsed / LOAD_SECONDS;
        co_await NextFrame();
    }
    // The loop ends before it can write a full bar. With frames of 0.25 s it writes 0, 0.42 and
    // 0.83, then leaves at 0.75 s. The full bar gets a frame of its own here.
    imageUi->fillAmount = 1;
    co_await NextFrame();
    Scenes::Load(scene);
}
