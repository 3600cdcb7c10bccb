// Shows the player what has just been granted: icons fly out, and then a list says how much of
// each. Callers grant first; only a subscription's daily award is paid here. It runs in real time,
// so that it also works over a paused battle.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class Image;
class Text;

/// One entry of the list. A large amount counts up as the entry appears.
class ItemRewardAll final : public Component {
public:
    Ref<Image> imgItem;
    Ref<Text> txtValue;

    void Show(const Reward& shown);

    void OnEnable() override;

private:
    Reward reward;
};

class UIRewardAll : public Component {
public:
    static constexpr int SLOT_COUNT = 12;
    static constexpr float REVEAL_SECONDS = 1.2f;

    /// Adds the panel to a scene, on a canvas of its own above the popups.
    static UIRewardAll& Build(SceneObject& scene);

    /// Every menu and battle scene has one.
    static inline Ref<UIRewardAll> instance;

    /// The flying icons, and the list.
    Ref<SceneObject> uiReward;
    Ref<SceneObject> uiRewardResult;
    /// The shade and the light behind the flying icons.
    Ref<SceneObject> revealBackdrop;
    std::vector<Ref<Image>> imgItem;
    std::vector<Ref<ItemRewardAll>> itemReward;
    /// A subscription's header.
    Ref<SceneObject> topSub;
    Ref<Text> txtTitleSub;
    Ref<Text> txtTimeSub;
    /// The daily gift was opened for collecting, rather than for a look.
    bool isAllowShowSub = false;

    // With `isOnlyAnim` the icons fly and no list follows.
    void ShowGold(int value, bool isOnlyAnim = false);
    void ShowCrystal(int value, bool isOnlyAnim = false);
    /// Gold and crystals as above; anything else as a list of one.
    void ShowReward(const Reward& reward);
    /// The two lists run in parallel; an amount of 0 reads "Unlock". With `isRewardSub` the last
    /// three fill a subscription's header.
    void ShowItem(const std::vector<TypeRewardAll>& itemType, const std::vector<int>& valueItem,
                  bool isRewardSub = false, bool isOnlyAnim = false, int typeSub = 0,
                  std::string_view timeSub = {}, int dayLeft = 0);
    /// Cannot be skipped, and leaves the screen beneath it bright: it plays over a victory.
    void ShowOnlyAnim(TypeRewardAll typeReward);
    /// Pays and shows the daily award of subscription 1 to 3, if it is due.
    void ShowSubscription(int typeSub);
    /// The daily gift's hook for subscription awards, which are paid elsewhere.
    void ShowRewardSubscription() {}

    void ClickClaim();
    void ClickSkipAnim();

    void OnCreate() override;

private:
    void Reset();
    /// Whether the flying icons' layer takes the taps meant for what lies beneath.
    void SetCatchesTaps(bool catches);
    void FillIcons(TypeRewardAll kind);
    void ShowCurrency(const Reward& reward, bool isOnlyAnim);
    void StartReveal(bool isOnlyAnim);
    Sequence Reveal(bool thenList);

    bool isAllowSkip = false;
};
