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

/// The friend profile of the leaderboards, the friend rows and the campaign map.
class UIFriendLeaderboard {
public:
    static void Show(const User& user, Sprite avatar, bool isUser, std::string_view rankGlobal,
                     std::string_view rankCountry);

private:
    static inline User shown;
};

/// The friends panel of the campaign map: up to five friends who have reached a level, each
/// opening their profile. It slides in from the side and answers where a scene has placed one.
class GroupFriendsView final : public Component {
public:
    static constexpr int SLOTS = 5;
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float HIDDEN_SECONDS = 0.5f;

    std::array<Ref<Button>, SLOTS> listFriend;
    std::array<Ref<Image>, SLOTS> avataList;
    std::array<Ref<Text>, SLOTS> names;
    Sprite defaultAvatar;
    Ref<Button> btnClose;
    /// What slides; it is off while it is away.
    Ref<SceneObject> panel;
    std::vector<User> friends;
    bool checkShow = false;
    float savePosition = 0;

    static void Show(const std::vector<User>& friends);
    void ShowList(const std::vector<User>& shown);
    void Hide();
    /// Friend `number`, from 1.
    void OpenProfile(int number);

    void OnFirstFrame() override;

private:
    static inline Ref<GroupFriendsView> current;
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
