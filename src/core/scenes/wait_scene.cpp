/*
 * Covers a scene change and uncovers it once no load is pending, checking on each frame. A forced
 * overlay suspends that check until it is hidden by hand. The purchase overlay is independent of
 * loads and runs on a timed sequence.
 */
#include "core/scenes/wait_scene.h"

#include <utility>

#include "core/inventory/item_manager.h"

namespace {

constexpr float PURCHASE_OVERLAY_SECONDS = 30;

// Names are compared whole, so "Loading" does not match "LoadingBoss". A scene that is not listed,
// such as "Home", leaves the play mode as it was.
constexpr std::pair<std::string_view, GamePlayMode> MODE_OF_SCENE[] = {
    {"LoadingEndLess", GamePlayMode::Endless},
    {"LoadingGameTournament", GamePlayMode::Tournament},
    {"LoadingEndLessMulti", GamePlayMode::Tournament},
    {"LoadingEvent", GamePlayMode::Event},
    {"MultiPlayerGame", GamePlayMode::PVP},
    {"4PlayerGame", GamePlayMode::PVP},
    {"Loading", GamePlayMode::Campaign},
    {"LoadingBoss", GamePlayMode::BossCampaign},
};

// A loader that was made on demand, without the start-up scene, has no overlays.
void Switch(const Ref<SceneObject>& overlay, bool on) {
    if (overlay) {
        overlay->SetActive(on);
    }
}

}  // namespace

void WaitScene::OnCreate() {
    Object().KeepAcrossScenes();
}

void WaitScene::LoadScene(std::string_view nameScene) {
    for (const auto& [name, mode] : MODE_OF_SCENE) {
        if (name == nameScene) {
            ItemManager::PlayMode = mode;
        }
    }
    Switch(contentLoading, true);
    nameSceneNext = nameScene;
    Load();
}

void WaitScene::Load() {
    isLoading = true;
    Scenes::Load(nameSceneNext);
}

void WaitScene::OnFrame() {
    // `isLoading` stays set while the overlay is forced, so `HideLoading` has to clear both flags.
    if (isLoading && !isForceShowLoading && !Scenes::IsLoadPending()) {
        HideLoading();
    }
}

void WaitScene::ShowLoading() {
    isForceShowLoading = true;
    Switch(contentLoading, true);
}

void WaitScene::HideLoading() {
    isForceShowLoading = false;
    isLoading = false;
    // The fade follows only an overlay that was really on. After a plain `Load`, or a second call,
    // there is nothing to fade from.
    if (contentLoading && contentLoading->IsActiveSelf()) {
        Switch(contentLoading, false);
        Switch(reveal, true);
    }
}

void WaitScene::ShowProcessInapp() {
    // Ends the countdown of an earlier call. Otherwise, with calls at 0 and 20 seconds, the first
    // would hide the overlay at 30 instead of 50.
    StopAllSequences();
    Start(ProcessInapp());
}

void WaitScene::HideProcessInapp() {
    // The countdown must end too, or it could hide the overlay of a later purchase.
    StopAllSequences();
    Switch(objLoadInapp, false);
}

Sequence WaitScene::ProcessInapp() {
    Switch(objLoadInapp, true);
    co_await Seconds(PURCHASE_OVERLAY_SECONDS);
    Switch(objLoadInapp, false);
}
