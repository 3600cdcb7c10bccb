// The hangar's panel for unlocking, upgrading and trying a mini ship.
#pragma once

#include "engine/scene/component.h"

class UIMiniShip : public Component {
public:
    /// Absent outside the hangar.
    static inline Ref<UIMiniShip> instance;

    /// Redraws the panel.
    void SetInfo();
};
