// The popup of a running best sale. The callback runs once it has been closed.
#pragma once

#include "core/popups/singleton_popup.h"

class UIBestSale final : public ZembraAPI::SingletonPopup<UIBestSale> {
public:
    /// Packs count from 1.
    void Show(int pack, Action callback = {});
};
