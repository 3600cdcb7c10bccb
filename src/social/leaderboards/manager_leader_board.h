// The leaderboard screen: a global tab and a country tab of up to 50 players each, from the lists
// that the cloud data leaves in GAMESTATE, with the player's own row, rank and country.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "social/players/user.h"

class Button;
class Image;
class ScrollView;
class Text;

/// One row. It shows its record when it is first switched on, and keeps showing it.
class NewLeaerBoard final : public Component {
public:
    static constexpr int PVP_STARS = 3;

    int topUser = -1;
    bool CurrentUser = false;
    bool Globla = true;

    Ref<Text> txtTop;
    Ref<Text> txtName;
    Ref<Text> txtLevel;
    Ref<Text> txtStar;
    Ref<Text> txtEndless;
    Ref<Text> txtVip;
    Ref<Image> flag;
    Ref<Image> avatar;
    Ref<Button> btnAvatar;
    std::array<Ref<Image>, PVP_STARS> stars;
    Sprite activeStar;
    Sprite unActiveStar;
    Ref<Image> medal;
    std::vector<Sprite> typeMedal;
    Ref<Button> loginFB;
    Ref<Image> clanAvatar;
    Ref<Button> btnClanAvatar;
    Ref<Text> clanName;

    /// Shows entry `index` of `list` from its first switching on.
    void Assign(std::vector<User>& list, int index);
    /// The record shown, if it is still in its list.
    User* Record() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    void Show();
    void ShowOwnClan();
    void ShowClan(const User& user);
    void ShowBadge(const User& user);
    void ClickLogin();
    static std::string Setimagewithid(std::string_view id);

    std::vector<User>* list = nullptr;
    int index = 0;
    bool shown = false;
};

class ManagerLeaderBoard final : public Component {
public:
    static constexpr int ROWS = 50;

    Ref<Button> global;
    Ref<Button> Fre;
    Ref<SceneObject> GLOBLA;
    Ref<SceneObject> FRE;
    Ref<ScrollView> srcall;
    Ref<ScrollView> srcfr;
    Ref<NewLeaerBoard> us;
    Ref<Text> txtRank;
    Ref<Button> btnShare;
    std::vector<Ref<NewLeaerBoard>> ListGloabal;
    std::vector<Ref<NewLeaerBoard>> ListFre;
    Ref<Text> Country;

    void ButtonGloabal();
    void ButtonFre();
    void ClickShare();
    /// Highest first by campaign level, then endless wave, in place.
    static void OrderFriends(std::vector<User>& friends);

    void OnFirstFrame() override;

private:
    static void LoadRows(std::vector<User>& users, std::vector<Ref<NewLeaerBoard>>& rows);
    void Select(bool globalTab);

    Vector2 start_ponit_all;
    Vector2 start_ponit_fr;
};
