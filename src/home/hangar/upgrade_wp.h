// A hangar button that unlocks a ship or raises its power or limit. It also names the key under
// which the whole game keeps whether a ship is owned.
#pragma once

#include <string>

#include "engine/scene/component.h"

class UpgradeWP : public Component {
public:
    /// The stored key that holds 1 while ship 1 to 10 is owned.
    static std::string GetSpaceShipPrefs(int typeSpaceship);
};
