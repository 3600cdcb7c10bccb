// A friend's profile: name, campaign level, best endless wave, best ship with its limit and power,
// and combat power, by the display rules that every view of a player shares.
#pragma once

#include <string_view>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"
#include "social/players/user.h"

class Button;
class Image;
class Text;

class UIProfileFriend final : public ZembraAPI::SingletonPopup<UIProfileFriend> {
public:
    Ref<Image> imgAvatar;
    Ref<Text> txtName;
    Ref<Text> txtCampaign;
    Ref<Text> txtEndless;
    Ref<Image> imgSpaceship;
    Ref<Text> txtLimit;
    Ref<Text> txtPower;
    Ref<Text> txtCombat;
    Ref<Text> txtRankGlobal;
    Ref<Text> txtRankCountry;
    Ref<Button> btnClose;
    /// By ship, from 1.
    std::vector<Sprite> listSpaceship;

    /// `friendRecord` is corrected in place when its best ship is below the first one shown.
    static void Show(User& friendRecord);
    static void Show(User& friendRecord, Sprite avatar, std::string_view rankGlobal,
                     std::string_view rankCountry);

    void OnFirstFrame() override;

private:
    void Fill(User& friendRecord);
};

/// The older, world-space profile of a friend's older record; it slides up into view.
class ProfileFriendView final : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float HIDDEN_SECONDS = 0.5f;

    Ref<Text> txtName;
    Ref<Text> txtCampaign;
    Ref<Text> txtEndless;
    Ref<Text> txtLimit;
    Ref<Text> txtPower;
    Ref<Text> txtCombat;
    Ref<class ImageChange> spaceship;
    Ref<Button> btnClose;
    bool checkShow = false;
    float savePosition = 0;

    static void Show(const Friends& friendRecord);
    static void Show(const std::vector<Friends>&) {}

    void OnFirstFrame() override;

private:
    void Fill(Friends friendRecord);
    void Close();

    static inline Ref<ProfileFriendView> current;
};
