// The popup that lists the start packs.
#pragma once

#include "core/popups/singleton_popup.h"

class StartPackController final : public ZembraAPI::SingletonPopup<StartPackController> {
public:
    /// The callback runs once it has been hidden.
    void Show(Action callback = {}) { BasePopup::Show({}, true, std::move(callback)); }
    void ClickClose();
};
