// The world boss's damage board, a popup of the players who have hurt it most, and the rows of
// the endless leaderboard. Both read their lists from GAMESTATE.
#pragma once

#include <vector>

#include "core/popups/singleton_popup.h"

class Button;
class Image;
class Text;

class UiLeadeboardEndLess final : public ZembraAPI::SingletonPopup<UiLeadeboardEndLess> {
public:
    Ref<Button> btnClose;
    std::vector<Ref<SceneObject>> rows;

    static void Show();

    void OnFirstFrame() override;
};

/// A place on the damage board; `rank` counts from 1.
class UserLeadboardBossWolrd final : public Component {
public:
    int rank = 1;
    Ref<Text> txtName;
    Ref<Text> txtDamage;

    void OnFirstFrame() override;
};

/// A place on the endless leaderboard; `rank` counts from 1.
class Endless final : public Component {
public:
    int rank = 1;
    Ref<Text> txtName;
    Ref<Text> txtWave;
    Ref<Text> txtTime;
    Ref<Image> flag;

    void OnFirstFrame() override;
};
