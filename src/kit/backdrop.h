// Deep space behind a scene: a sky, two layers of stars and some scenery, each sliding down at its
// own pace in game time. It stands in the world and covers any screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"

class Backdrop final : public Component {
public:
    static constexpr int SECTOR_COUNT = 8;
    static constexpr float MENU_PACE = 0.12f;
    static constexpr std::string_view MENU_PLACE = "menu";
    static constexpr float BATTLE_PACE = 1;

    /// `place` is a folder of "backdrops/", such as "menu", "sector3" or "mission1".
    static Backdrop& Create(SceneObject& parent, std::string_view place = MENU_PLACE,
                            float pace = MENU_PACE);
    /// The sector, from 1, that a campaign level lies in.
    static int SectorOfLevel(int level);
    static std::string PlaceOfLevel(int level);
    /// The sprites that a backdrop of that place may draw, some of which the atlas may lack.
    static std::vector<std::string> SpriteNames(std::string_view place);

    float pace = MENU_PACE;

    void Show(std::string_view place);
    void ShowNearScenery(bool shown);

    void OnAnimate() override;

private:
    Ref<SpriteRenderer> sky;
    Ref<SpriteRenderer> farStars;
    Ref<SpriteRenderer> nearStars;
    Ref<SpriteRenderer> farScenery;
    Ref<SpriteRenderer> nearScenery;
};

/// Keeps the near scenery of the scene's backdrops out of sight while its own object is switched
/// on: a page whose titles and buttons fill the screen has no room for it to drift behind them.
class ClearBackdrop final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};
