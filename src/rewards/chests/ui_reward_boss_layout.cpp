#include "engine/scene/scene_object.h"
#include "rewards/chests/ui_reward_boss.h"

// PENDING
UIRewardBoss& UIRewardBoss::Build(SceneObject& parent) {
    return parent.AddChild("BossChest").Add<UIRewardBoss>();
}
