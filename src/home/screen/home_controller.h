// The home screen: its buttons, the count of login days, and the flags by which the spin popup
// tells the back key and the top bar that it must not be disturbed.
#pragma once

#include "core/singletons/singleton.h"

class HomeController final : public Singleton<HomeController> {
public:
    /// The day of the 28-day login cycle, from 1; 0 before the first is counted.
    static inline int dayReturn = 0;

    /// The backdrop behind popups.
    Ref<SceneObject> backObj;
    bool isSpinning = false;
    /// The spin popup's help is open.
    bool isStaySpin = false;
    bool isOpenChest = false;

    /// False when a popup opens over the screen, true when it closes.
    void CheckShowAvatar(bool isShow);
    void CheckStartpackSale() {}
    void ActiveSalePack() {}
};
