// Is asked which ship would suit a battle. It recommends none, whatever the battle.
#pragma once

#include "home/hangar/ship_type.h"

class ShipRecommender {
public:
    static ShipType GetRecommendShipOnStart(int /*level*/, int /*gameMode*/,
                                            int /*currentShipIndex*/) {
        return ShipType::NoThing;
    }
};
