#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "engine/scene/scene_object.h"

// PENDING
UIGameplay& UIGameplay::Build(SceneObject& scene, GameManager& manager) {
    UIGameplay& screen = scene.AddChild("UIGameplay").Add<UIGameplay>();
    manager.uiGameplayController = screen;
    return screen;
}
