// The event screen: the player's level and coins, the leaderboard, the exchange and the coin shop.
#pragma once

#include "core/singletons/singleton.h"

class Manager final : public Singleton<Manager> {
public:
    /// One step back: to the main panel, or from there home.
    void Back();
    /// Adds bought event coins.
    void UpdateEventCoin(int acoin);
};
