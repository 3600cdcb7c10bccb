/*
 * Builds the loading scenes, which differ in their title and in the flag they set. The shared
 * helper lays out title, ship and bar, and answers the controller, so that each builder can set
 * its flag before the controller's first frame reads it.
 */
#include "core/core_builders.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/loading_controller.h"
#include "core/screens/screens.h"

namespace {

/// The stars streak past, as if the ship were on its way.
constexpr float CRUISE_PACE = 5;

LoadingController& AddLoadingScreen(SceneObject& scene, TextKey mode) {
    SceneObject& canvas = AddMenuCanvas(scene, "menu", CRUISE_PACE);
    Kit::AddLabel(canvas, "mode", Spot::Centre(0, 400, 660, 100), Words(mode), Voice::Banner);
    Kit::AddLabel(canvas, "getReady", Spot::Centre(0, 325, 600, 44), Words("msg_get_ready"),
                  Voice::Heading);

    // `startShip` counts from 0 and the portraits from 1. The clamp keeps the number between 1 and
    // 10: 0 gives ship 1, and 12 gives ship 10.
    const int ship = std::clamp(ItemManager::startShip + 1, 1, 10);
    ShipPortrait::Create(canvas, "ship", Spot::Sized(480, 480))
        .Show(ship, ItemManager::GetWornSkin(ship));

    Kit::AddLabel(canvas, "loading", Spot::Centre(0, -350, 520, 40), Words("title_loading"));
    Image& bar = Kit::AddBar(canvas, "progress", Spot::Centre(0, -400, 520, 28));
    // Empty from the start, as the controller does not touch the bar before its first frame.
    bar.fillAmount = 0;
    // It has to sit on the bar's own object, because the controller requires an `Image` there.
    return bar.Object().Add<LoadingController>();
}

}  // namespace

// Sets no flag, which the controller takes as the campaign battle.
void BuildLoading(SceneObject& scene) {
    AddLoadingScreen(scene, "btn_campaign");
}

void BuildLoadingBoss(SceneObject& scene) {
    AddLoadingScreen(scene, "btn_boss").boss = true;
}

void BuildLoadingEndLess(SceneObject& scene) {
    AddLoadingScreen(scene, "btn_endless").endless = true;
}

void BuildLoadingEvent(SceneObject& scene) {
    AddLoadingScreen(scene, "title_loading_event").isEvent = true;
}

void BuildLoadingGameTournament(SceneObject& scene) {
    AddLoadingScreen(scene, "title_tournament").tournament = true;
}

void BuildLoadingEndLessMulti(SceneObject& scene) {
    AddLoadingScreen(scene, "btn_multiplayer").multi = true;
}

// Shares its title with the other multiplayer screen; the flag alone leads to a different scene.
void BuildLoading4PlayerGame(SceneObject& scene) {
    AddLoadingScreen(scene, "btn_multiplayer").fourPlayer = true;
}
