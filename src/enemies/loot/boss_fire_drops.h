// The pickups that fall from a boss as it fires, in the modes whose long boss fights would
// otherwise leave the player without any.
#pragma once

#include "engine/math/vector2.h"

/// Once for each pattern fired. In a world-boss battle every gun drops, not only a boss's.
void RollBossFireDrops(Vector2 position, bool isBoss);
/// A modular boss drops on a timer instead.
void RollTimedBossDrop(Vector2 position);
