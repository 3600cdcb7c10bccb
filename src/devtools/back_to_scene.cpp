/*
 * The back key, polled each frame, and the back button's click both end in `Leave`, so they load
 * the one scene name that `AddWayBack` stored. The overlay is built only while its shared
 * `instance` is unset.
 */
#include "devtools/back_to_scene.h"

#include "devtools/devtools_builders.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "kit/kit.h"

void BackToScene::Leave() {
    Scenes::Load(scene);
}

void BackToScene::OnFrame() {
    if (Input::ConsumeBack()) {
        Leave();
    }
}

void AddWayBack(SceneObject& sceneRoot, SceneObject& canvas, std::string_view scene) {
    auto& back = sceneRoot.AddChild("BackToScene").Add<BackToScene>();
    back.scene = scene;
    Kit::AddBackButton(canvas).onClick.Add(back, &BackToScene::Leave);
}

void AddOverlayIfMissing(SceneObject& sceneRoot) {
    if (!ZelDebugHotkey::instance) {
        BuildZelDebugHotkey(sceneRoot.AddChild("ZelDebugHotkey"));
    }
}
