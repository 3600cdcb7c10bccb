// Hosts the hangar's two tabs, of ships and of mini ships, and the panels inside them.
#pragma once

#include "engine/scene/component.h"

class UIUpgradeShip : public Component {
public:
    /// Absent outside the hangar.
    static inline Ref<UIUpgradeShip> instance;

    /// Shows a ship's panel as owned. The index is its number less one.
    void ShowMainUnlock(int indexShip);
    /// Closes the skin panel and shows the ship again.
    void HideUiMainSkin();
};
