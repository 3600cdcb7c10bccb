// What a product, a subscription or a VIP level hands over. One list is granted, shown on the
// reward panel and pictured on the offer, so the three cannot disagree.
#pragma once

#include <vector>

#include "rewards/panel/reward.h"

/// The amount is 0 for what is unlocked rather than counted: ships, cards and wings.
using Goods = std::vector<Reward>;

void Grant(const Goods& goods, const RewardSource& source);
void GrantShip(int ship);
/// Shows nothing for an empty list, or in a scene without a reward panel.
void Reveal(const Goods& goods);
