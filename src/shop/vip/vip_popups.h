// The two popups about VIP points: the thanks after a purchase, and the help of the VIP screen.
#pragma once

#include <string>

#include "core/popups/singleton_popup.h"

class Text;

class DialogGetVipPoint final : public ZembraAPI::SingletonPopup<DialogGetVipPoint> {
public:
    Ref<Text> txtGetPoint;
    Ref<Text> txtVip;

    void Show(int vipPoint);
    void ClickOk();
    /// Leaves for the VIP screen.
    void ClickDetail();
};

class UIDialogHelpVip final : public ZembraAPI::SingletonPopup<UIDialogHelpVip> {
public:
    /// A product worth one point, whose price gives the rate in the player's currency.
    std::string skuInapp = "startpack2";
    Ref<Text> txtContent1;
    Ref<Text> txtContent2;

    void Show();
    void ClickOk();
};
