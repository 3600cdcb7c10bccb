#include "engine/scene/scene_object.h"
#include "rewards/panel/ui_reward_all.h"

// PENDING
UIRewardAll& UIRewardAll::Build(SceneObject& scene) {
    UIRewardAll& panel = scene.AddChild("UIRewardAll").Add<UIRewardAll>();
    panel.uiReward = panel.Object().AddInactiveChild("Reveal");
    panel.uiRewardResult = panel.Object().AddInactiveChild("Result");
    return panel;
}
