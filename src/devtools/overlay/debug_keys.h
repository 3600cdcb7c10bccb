// The profile keys of the developer's overlay. Release play never reads them.
#pragma once

#include "core/profile/stored.h"

namespace DebugKeys {

/// The index of the chosen boss in the overlay's list.
inline constexpr StoredInt BOSS_TO_LOAD{"lvBossToLoad"};
/// 1 when the ship can be hit.
inline constexpr StoredInt HIT_BOX{"enableHitBox"};
inline constexpr StoredInt BULLET_LEVEL{"cheatLevelBullet"};
/// Counted from 0.
inline constexpr StoredInt GUN_TYPE{"cheatGunType"};

}  // namespace DebugKeys
