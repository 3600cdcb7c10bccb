// Furnishes a menu scene with what all of them have: backdrop, back-key router, back button,
// wallet and reward panel.
//
//     SceneObject& screen = AddMenuScene(scene, BackType::MENU).screen;
//     AddMenuTitle(screen, Words("title_vip"));
#pragma once

#include <string_view>

#include "home/screen/event_back_button.h"

class Button;

struct MenuScene {
    /// The whole display, for what must reach its top edge.
    SceneObject& canvas;
    /// Lay the menu out here. It starts below the notch, on screens that have one; its top
    /// `Theme::TOP_BAR_HEIGHT` belongs to the bar, except for the right corner.
    SceneObject& screen;
    /// Does what the back key does. The home screen has none.
    Button* btnBack;
};

/// `backType` is a `BackType`, and `place` the backdrop's.
MenuScene AddMenuScene(SceneObject& scene, int backType, std::string_view place = "menu");
