// The popup that offers a subscription. The callback runs once it has been closed.
#pragma once

#include "core/popups/singleton_popup.h"

class UiSubscription final : public ZembraAPI::SingletonPopup<UiSubscription> {
public:
    void Show(Action callback = {});
};
