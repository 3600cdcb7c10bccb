// Draws, by weight, which ship a kill drops. One is made for each draw.
#pragma once

#include <vector>

class RandomBonusManager {
public:
    explicit RandomBonusManager(const std::vector<int>& unlockedShips)
        : mUnlockedShips(unlockedShips) {}

    /// A ship's number other than the current one, or -1 when none can be drawn.
    int GetRandomShip(int currentShip) const;

private:
    struct BonusShipInfo {
        int id = 0;
        float percentBonus = 0;
    };

    /// The owned ships, which share the weight of those that are not.
    std::vector<BonusShipInfo> WeighOwnedShips() const;

    std::vector<int> mUnlockedShips;
};
