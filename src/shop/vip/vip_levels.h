// What each VIP level pays once, and how far away the next one is.
#pragma once

#include "shop/goods/goods.h"

namespace VipLevels {

/// Empty outside 1 to 12.
Goods RewardOf(int level);
/// The total at which the player's next level is reached; at the top, that of the last.
int NextThreshold();
int PointsToNext();

}  // namespace VipLevels
