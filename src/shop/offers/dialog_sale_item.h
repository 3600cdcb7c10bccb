// The popup that offers one sale pack. The callback runs once it has been closed.
#pragma once

#include "core/popups/singleton_popup.h"

class DialogSaleItem final : public ZembraAPI::SingletonPopup<DialogSaleItem> {
public:
    /// `item` is a `SalePackType`; with `sale` a countdown runs.
    void Show(int item, bool sale, Action callback = {});
    /// Picks a pack that the last days did not offer.
    void ShowRandom(Action callback, bool isSale);
};
