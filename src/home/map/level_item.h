// The nodes of the campaign map, and the stars that they and the map's counter show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;
struct User;

/// Lays out as many stars as a level has earned, centred.
class StarOfLevel final : public Component {
public:
    std::array<Ref<SceneObject>, 3> stars;

    void Show(int star);
    void HiddenAll();
};

class LevelItem final : public Component {
public:
    /// The stars of a campaign level. A profile from before stars were kept has one for each.
    static int StarsOf(int level);
    /// The stars of all campaign levels up to the next one to play.
    static int CampaignStars();
    /// The path of a social profile picture.
    static std::string Getpicture(std::string_view facebookID, std::optional<int> width = {},
                                  std::optional<int> height = {},
                                  std::optional<std::string> type = {}, bool onlyURL = false);

    LevelItem();
    ~LevelItem() override;

    int level = 1;
    Ref<Image> img;
    Sprite activeSprite;
    Sprite deActive;
    Ref<Text> mesh;
    Ref<StarOfLevel> star;
    Ref<Button> btnLevel;
    /// The friends who have reached this level, and the button that lists them.
    std::vector<User> friends;
    Ref<Button> btnFriends;
    Sprite avatar;

    void ClickLevel();
    void ShowFriend() const;
    void ShowListFriend() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ScrollItem();
    void GoPlayScene() const;

    int passlevel = 1;
    bool active = true;
    bool isFade = false;
    /// 1 while the blink brightens, -1 while it dims.
    float x = 1;
};

/// Counts once, and must do so after every node has had its first frame: until then a level that
/// was never played reads as one star.
class NumStarView final : public Component {
public:
    Ref<Text> txtStar;

    void OnFirstFrame() override;
};
