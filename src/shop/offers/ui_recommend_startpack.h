// The start pack's turn among the offers after a battle. It has nothing to show, so it goes
// straight on to the callback.
#pragma once

#include <array>
#include <string_view>

#include "shop/offers/offer_popup.h"

class UIRecommendStartpack final : public OfferPopup<UIRecommendStartpack> {
public:
    /// What the four start packs cost while the store gives no price, and what they are worth.
    static constexpr std::array<std::string_view, 4> priceDefault{"1.99$", "4.99$", "9.99$",
                                                                  "19.99$"};
    static constexpr std::array<std::string_view, 4> priceSale{"9.99$", "14.99$", "24.99$",
                                                               "49.99$"};

    UIRecommendStartpack();

    void Show(int numPack, Action callback = {});
    void BuyPack(int /*numPack*/, std::string_view /*sku*/) {}
    void ClickClose() {}
};
