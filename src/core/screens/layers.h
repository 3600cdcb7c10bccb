// What is drawn over the scene's own canvases, from the bottom up.
#pragma once

#include "engine/ui/canvas.h"

namespace screens {

/// For a scene's own panel that must cover popups, add 1 to this layer.
inline constexpr DrawOrder POPUP_ORDER{Canvas::DEFAULT_LAYER + 100, 0};
inline constexpr DrawOrder LOADING_ORDER{Canvas::DEFAULT_LAYER + 200, 0};
inline constexpr DrawOrder DEBUG_ORDER{Canvas::DEFAULT_LAYER + 300, 0};

}  // namespace screens
