// The pause popup, with its way back to the menu and its sound switches.
#pragma once

#include "core/popups/singleton_popup.h"

class UIPause final : public ZembraAPI::SingletonPopup<UIPause> {
public:
    void Show();
    /// Stops time and shows the popup, provided that the battle is being played.
    void PauseActive();
    void ClickResume();
    void ClickMenu();
};
