// The views of friends: a friend's row in the invitation list, the friends who have reached a
// campaign level, and a friend's profile.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "social/players/user.h"

class Button;
class Image;
class Text;

/// The friend profile of the leaderboards. This build has nothing to show in it.
class UIFriendLeaderboard {
public:
    static void Show(const User& user, Sprite avatar, bool isUser, std::string_view rankGlobal,
                     std::string_view rankCountry);
};

/// The friends panel of the campaign map. It answers only where a scene has placed one.
class GroupFriendsView {
public:
    static void Show(const std::vector<User>& friends);
};

/// Friend `top` (from 1) of GAMESTATE's friends; the player's own record wears the own border.
class UserFrFacebook final : public Component {
public:
    static constexpr int PVP_STARS = 3;

    int top = 1;
    Ref<Button> btnShowProfile;
    Sprite UserBorder;
    Ref<Image> border;
    Ref<Text> txtTop;
    Ref<Text> name;
    Ref<Text> Level;
    Ref<Text> Star;
    Ref<Text> EndLess;
    Ref<Text> txtVip;
    Ref<Image> avatar;
    Ref<Image> medal;
    std::vector<Sprite> typeMedal;
    std::array<Ref<Image>, PVP_STARS> stars;
    Sprite activeStar;
    Sprite unActiveStar;

    void ClickShowProFile();

    void OnFirstFrame() override;

private:
    void ShowUser();

    User user;
};
