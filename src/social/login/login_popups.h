// The popups of the social login: the plain login offer, the login and invitation rewards with
// their four tiers, and the invitation list of friends.
#pragma once

#include <array>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class Button;
class Image;
class Text;

class PopupLoginFB final : public ZembraAPI::SingletonPopup<PopupLoginFB> {
public:
    Ref<Button> btnLogin;
    Ref<Button> btnClose;

    static void Show();

    void OnFirstFrame() override;
};

/// A tier pays once, when as many friends as it asks for have come in by invitation.
class UILoginFBReward final : public ZembraAPI::SingletonPopup<UILoginFBReward> {
public:
    static constexpr int TIERS = 4;
    /// The invited friends each tier asks for, as analytics reports them.
    static constexpr std::array<int, TIERS> FRIENDS_FOR_TIER = {1, 3, 10, 20};

    std::array<Ref<Button>, TIERS> listBtnClaim;
    std::array<Ref<Image>, TIERS> listImgClaim;
    std::array<Ref<Image>, TIERS> listImgGold;
    Ref<Button> btnLogin;
    Ref<Button> btnClose;
    Ref<SceneObject> goldFB;
    Sprite sprEnable;
    Sprite sprDisable;
    Sprite sprGoldEnable;
    Sprite sprGoldDisable;
    Ref<Text> txtFriend;
    Ref<Text> txtLogin;
    std::array<bool, TIERS> checkget{};

    static void Show();
    static std::string GetFBInviteClaimRef(std::string_view userId, int index);
    /// Tier `number` is 1 to 4.
    void ClickClaim(int number);
    void ClickClaim1() { ClickClaim(1); }
    void ClickClaim2() { ClickClaim(2); }
    void ClickClaim3() { ClickClaim(3); }
    void ClickClaim4() { ClickClaim(4); }

    void OnFirstFrame() override;

private:
    void CheckRewards();
    /// The claim button of `tier` (from 0) as its flag has it.
    void ShowClaim(int tier);
    void Grant(int number) const;
};

class UiInviteFr final : public ZembraAPI::SingletonPopup<UiInviteFr> {
public:
    static constexpr int MAX_ROWS = 50;

    Ref<Button> btnClose;
    Ref<Button> btnInvite;
    std::vector<Ref<SceneObject>> rows;

    static void Show();
    /// One fewer than the friends held, and at most 49.
    static int RowCount(int friends);

    void OnFirstFrame() override;
};
