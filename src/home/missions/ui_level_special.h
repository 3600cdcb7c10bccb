// The popup of a special mission: its ship or skin, its reward, and the boosters to take along.
#pragma once

#include "core/popups/singleton_popup.h"

class UILevelSpecial final : public ZembraAPI::SingletonPopup<UILevelSpecial> {
public:
    /// Missions count from 1.
    void Show(int level);
    void ClickClose();
};
