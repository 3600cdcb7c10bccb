// The start pack's turn among the offers after a battle. It has nothing to show, so it goes
// straight on to the callback.
#pragma once

#include "core/popups/singleton_popup.h"

class UIRecommendStartpack final : public ZembraAPI::SingletonPopup<UIRecommendStartpack> {
public:
    void Show(int numPack, Action callback = {});
};
