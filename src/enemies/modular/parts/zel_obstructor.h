// Armour that swallows the player's bullets and takes no harm from them.
#pragma once

#include "engine/scene/component.h"

class ZelObstructor final : public Component {
public:
    /// Shows a boss's hit effect.
    bool boss = true;

    void OnOverlapEnter(Collider& other) override;
};
