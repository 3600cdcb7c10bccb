// The VIP screen: the player's standing, and a page of benefits and a one-off reward for each
// level. While the reward of the player's own level waits, it stays in view and the pages do not
// turn.
#pragma once

#include <array>
#include <vector>

#include "core/singletons/singleton.h"
#include "engine/render/sprite.h"

class Button;
class Image;
class Text;

class VipController final : public Singleton<VipController> {
public:
    static inline Ref<VipController> instance;

    // These four go by level, from 0. Pages and blocks start switched off.
    std::vector<Ref<SceneObject>> _contentVip;
    std::vector<Ref<SceneObject>> listReward;
    std::vector<Sprite> sprVipTop;
    std::vector<Sprite> listSprVip;
    /// By the state of a claim.
    std::array<Sprite, 3> sprClaim;

    Ref<Image> imgVip;
    Ref<Image> titleVip;
    Ref<Image> progressVip;
    Ref<Text> requied;
    Ref<Text> txtProgress;
    /// Marks the page of the player's next level.
    Ref<SceneObject> lineVip;
    Ref<Button> next;
    Ref<Button> previous;
    Ref<Button> helpBtn;

    void Next() { TurnPage(1); }
    void Previous() { TurnPage(-1); }
    void Help();
    void ClickForDetail();
    /// Draws the present page with its reward.
    void Show();
    void UpdateVip();
    /// Shows that level's reward and no other.
    void CheckCollectVip(int indexVip);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowStanding();
    void TurnPage(int step);

    int index = 1;
    int vipPoint = 0;
};

/// The claim button of one level's reward.
class CollectVip final : public Component {
public:
    int vipIndex = 0;
    Ref<Image> imgClaim;
    Ref<Text> txtClaim;

    void ClickClaim();
    /// `index` is the state of the claim.
    void ChangeStatusButton(int index);
    void ClickGoCard();

    void OnEnable() override;
};
