// Picks the start ship: one of ships 2 to 10, flown for the next battle only. It comes from that
// ship's stock, free with a VIP level, or for gold.
#pragma once

#include <array>

#include "core/popups/singleton_popup.h"

class Button;
class Text;

class UIChooseSpaceship final : public ZembraAPI::SingletonPopup<UIChooseSpaceship> {
public:
    static constexpr int FIRST_SHIP = 2;
    static constexpr int SHIP_CHOICES = 9;

    static bool IsFreeByVip(int ship);
    /// Clears the choice, and puts it back into stock if there was one.
    static void GiveStartShipBack();

    /// Ship n is at n - 2.
    std::array<Ref<Button>, SHIP_CHOICES> btnSpaceship;
    std::array<Ref<Text>, SHIP_CHOICES> txtCountSpaceship;
    Ref<Button> btnOk;

    void ClickClose();

    void OnFirstFrame() override;

private:
    void HandlerClickSpaceship(int ship);
    void Buy(int ship, int price);
    void SetStartSpaceShip(int ship);
    void UpdateItem();
};
