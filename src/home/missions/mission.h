// One of the special missions: number n is flown in ship n, and for ships 1 to 8 also in a skin.
#pragma once

#include <string>

#include "rewards/panel/reward.h"

struct Mission {
    static constexpr int LAST_WITH_SKIN = 8;

    /// A ship mission flies every ship plain. This puts the worn skins back on.
    static void RestoreWornSkins();

    std::string Title() const;
    bool IsCleared() const;
    void MarkCleared() const;
    Reward FirstClearReward() const;
    /// What the next win pays: gold, once the mission has been cleared.
    Reward NextReward() const;
    /// "x2" for things, "2,000" for gold.
    static std::string AmountText(const Reward& reward);

    int number = 1;
    bool withSkin = false;
};
