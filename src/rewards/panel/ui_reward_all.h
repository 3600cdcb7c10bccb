// Shows the player what has just been granted: icons fly out, and then a list says how much of
// each. Callers grant first; only a subscription's daily award is paid here.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/panel/type_reward_all.h"

class UIRewardAll : public Component {
public:
    /// Adds the panel to a scene, on a canvas of its own above the popups.
    static UIRewardAll& Build(SceneObject& scene);

    /// Every menu and battle scene has one.
    static inline Ref<UIRewardAll> instance;

    /// The flying icons, and the list.
    Ref<SceneObject> uiReward;
    Ref<SceneObject> uiRewardResult;

    // With `isOnlyAnim` the icons fly and no list follows.
    void ShowGold(int value, bool isOnlyAnim = false);
    void ShowCrystal(int value, bool isOnlyAnim = false);
    /// The two lists run in parallel. With `isRewardSub` the last three fill a subscription's
    /// header.
    void ShowItem(const std::vector<TypeRewardAll>& itemType, const std::vector<int>& valueItem,
                  bool isRewardSub = false, bool isOnlyAnim = false, int typeSub = 0,
                  std::string_view timeSub = {}, int dayLeft = 0);
    void ShowOnlyAnim(TypeRewardAll typeReward);
    /// Pays and shows the daily award of subscription 1 to 3, if it is due.
    void ShowSubscription(int typeSub);

    void ClickClaim();
    void ClickSkipAnim();

    void OnCreate() override;
};
