// The older panel for choosing boosters. When it goes away without a battle having been started, it
// puts the chosen boosters back in stock.
#pragma once

#include "engine/scene/component.h"

class DialogItemManager : public Component {
public:
    /// Set by every screen that starts a battle, so that nothing is given back.
    static inline bool check = false;
};
