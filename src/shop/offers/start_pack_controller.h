// The popup that lists the start packs.
#pragma once

#include "core/popups/singleton_popup.h"

class StartPackController final : public ZembraAPI::SingletonPopup<StartPackController> {
public:
    void Show() { BasePopup::Show(); }
    void ClickClose();
};
