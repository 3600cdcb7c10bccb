// A falling pickup (the pool's "BonusMini") that launches a mini ship or renews its flight.
#pragma once

#include "engine/scene/component.h"

class BonusMiniController : public Component {
public:
    /// The index, 0 to 6, into the ship's `miniShip`.
    void SetType(int miniIndex);
};
