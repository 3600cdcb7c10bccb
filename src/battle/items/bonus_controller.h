// A falling pickup (the pool's "Bonus") that raises the bullet level or starts super power, and the
// rules for what a kill drops.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class BonusController : public Component {
public:
    /// Codes 0 to 9 are the ships, by weapon type.
    static constexpr int BULLET_ITEM_INDEX = 10;
    static constexpr int SUPER_ITEM_INDEX = 11;
    // What the drop rules answer besides a ship's code.
    static constexpr int POWER_UP_DROP = 20;
    static constexpr int NO_DROP = -1;

    /// For each ship, 1 if the player may use it.
    static std::vector<int> GetUnlockedShips();
    /// Whether that many real seconds have passed since a ship was last dropped.
    static bool IsDropBonusTimePass(float duration);
    static int GetRandomType(int typeBullet, int levelBullet, float duration);
    static int GetRandomTypeForStone(int typeBullet, int levelBullet, float duration);

    void SetType(int typeBonus);
    void SuperPower();
};
