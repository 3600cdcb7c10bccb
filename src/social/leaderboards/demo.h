// The older leaderboard panel: a list of up to 40 rows with a tab of all players and one of
// friends, its rows, and the tab controller that keeps a short friend list from scrolling away.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "social/players/user.h"

class Text;

/// One row; it keeps what it showed so that the detail panel can copy it.
class leaderboad final : public Component {
public:
    int score = 0;
    std::string username;
    int sumstart = 0;
    int highwave = 0;
    std::string id;
    int level = 0;
    std::string power;
    std::string limit;
    std::string powercombat;
    int spaceship = 0;
    std::optional<User> profile = User{};
    Sprite ava;
    Ref<Text> name;
    Ref<Text> star;
    Ref<Text> Endlesss;
    Ref<Text> Level;

    void show();
    /// The same four texts, from what was kept.
    void show2();

    void OnFirstFrame() override;
};

class demo : public Component {
public:
    static constexpr int ROWS = 40;

    std::vector<Ref<leaderboad>> listLD;
    Ref<leaderboad> uesr;
    /// The friend list has been ordered once.
    bool check = false;

    void loadlistall();
    void loadlistfre();

    void OnFirstFrame() override;

private:
    void Fill(const std::vector<User>& list);

    std::vector<User>* listAll = nullptr;
    std::vector<User>* listFriend = nullptr;
};

/// The older panel's tabs.
class LeaderBoardManager final : public Component {
public:
    /// The lowest content height while the friend tab is open.
    static float ClampY(int friendCount);
    /// A friend list longer than a screen may scroll.
    static bool CanScroll(int friendCount);
};

/// Touching a row of the older list copies it into the detail panel "Show" and slides that in.
class ShowDetailUser final : public Component {
public:
    static constexpr float SLIDE_SECONDS = 0.3f;

    void OnFirstFrame() override;
    void OnPointerUp() override;

private:
    Ref<SceneObject> detail;
};

/// The older list's button: a click sound when a touch ends over it.
class LeaderboardNew final : public Component {
public:
    void OnPointerUp() override;
};

/// The older list's loaders, which have nothing to load.
class ManagerLD final : public Component {
public:
    void LoadGlobal() {}
    void LoadFriends() {}
};

class ButtonLeader final : public Component {};
