// The plain enemy bullet (the pool's "BullEnemy"), which falls straight down.
#pragma once

#include "engine/scene/component.h"

class EBull : public Component {
public:
    float speed = 0;
    /// Seconds that it lingers after touching the catcher below the screen.
    float floorDestroyDelay = 0;

    void HitFlore();
};
