// What every menu scene stands on: a camera, drifting space, and a canvas that fits the screen.
#pragma once

#include <string_view>

#include "kit/backdrop.h"
#include "kit/caption.h"

/// Answers the canvas. `place` and `pace` are the backdrop's.
SceneObject& AddMenuCanvas(SceneObject& scene, std::string_view place = Backdrop::MENU_PLACE,
                           float pace = Backdrop::MENU_PACE);

/// How far below the top of the screen a titled menu's own content may begin.
inline constexpr float MENU_HEADER_HEIGHT = 200;

/// The screen's name over a rule, under the band of the back button and the wallet.
Text& AddMenuTitle(SceneObject& canvas, const Caption& title);
