// The popup before a battle, in which the player picks boosters and a start ship and then sets off.
#pragma once

#include "core/popups/singleton_popup.h"

class UICustomItem final : public ZembraAPI::SingletonPopup<UICustomItem> {
public:
    /// For the campaign, set `GameManager::levelScene` first.
    void Show(bool isEndless);
    /// A finished video's booster: 2 power-up, 3 super, 4 life, 5 bomb, 6 shield.
    void WatchSuccess(int num);
    void ClickClose();
};
