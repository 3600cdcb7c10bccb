// Where the developer's tools are drawn: over everything but the loading screen.
#pragma once

#include "engine/scene/scene_object.h"

namespace DevLayer {
inline constexpr DrawOrder OVERLAY{450};
/// One step below the overlay.
inline constexpr DrawOrder BOSS_PANEL{449};
}  // namespace DevLayer
