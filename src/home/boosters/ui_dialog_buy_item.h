// Offers one booster or start ship for gold. It charges nothing itself: the Yes action, which runs
// once the popup has gone, checks and pays.
#pragma once

#include "core/popups/singleton_popup.h"

class UIDialogBuyItem final : public ZembraAPI::SingletonPopup<UIDialogBuyItem> {
public:
    /// `item` is 0 power-up, 1 super, 2 life, 3 bomb, 4 shield, or 5 to 13 for ships 2 to 10.
    void Show(int item, int gold, Action onYesAction, Action onNoAction = {});
};
