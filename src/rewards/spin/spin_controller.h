// The popup of the lucky wheel, which also holds the tab of chests.
#pragma once

#include "core/popups/singleton_popup.h"

class SpinController final : public ZembraAPI::SingletonPopup<SpinController> {
public:
    void Show();
    void CloseAbout();
    /// The turn won by a finished video, started by the ad manager.
    Sequence FreeSpinDone();
};
