// The player's choices on the settings screen. Each has an owner that applies a change: the sound
// manager, the localization manager or, for the controls, `ItemManager`.
#pragma once

#include "core/profile/stored.h"

namespace Settings {

inline constexpr StoredInt SOUND{"Sound", 1};
inline constexpr StoredInt MUSIC{"Music", 1};
/// -1 until one has been chosen.
inline constexpr StoredInt LANGUAGE{"Language", -1};
/// Set: the ship sits under the finger. Clear: it moves as far as the finger does.
inline constexpr StoredFlag TOUCH_CONTROL{"IsTouch"};
/// With touch control, the ship flies a little above the finger.
inline constexpr StoredFlag SHIP_ABOVE_FINGER{"IsBottom"};

}  // namespace Settings
