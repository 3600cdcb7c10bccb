// The one component of a loading scene. It fills the progress bar on its own object, then loads the
// scene that its first set flag stands for; with none set, that is the campaign battle.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Image;

class LoadingController final : public Component {
public:
    /// Scenes are built within one step. The bar takes this long so that the screen is seen as a
    /// breath before the battle rather than as a flicker.
    static constexpr float LOAD_SECONDS = 0.6f;

    bool endless = false;
    bool boss = false;
    bool multi = false;
    bool fourPlayer = false;
    bool tournament = false;
    bool isEvent = false;
    bool isArena = false;
    bool isClan = false;

    void OnFirstFrame() override;

private:
    Sequence FillThenLoad(std::string_view scene);

    Ref<Image> imageUi;
};
