// The popup of the 28-day login gift.
#pragma once

#include "core/popups/singleton_popup.h"

class UIDailyGiftNew final : public ZembraAPI::SingletonPopup<UIDailyGiftNew> {
public:
    /// With `isShowClose` it only shows the cycle; without, it offers today's gift.
    void Show(int dayReturn, bool isShowClose);
};
