// The popup that offers the subscription whose turn it is. The callback runs once the offer has
// been closed or bought, and at once when there is nothing left to offer.
#pragma once

#include <string>

#include "shop/offers/offer_popup.h"

class Text;

class UiSubscription final : public OfferPopup<UiSubscription> {
public:
    UiSubscription();

    /// All switched off.
    Ref<SceneObject> Golden;
    Ref<SceneObject> Crystal;
    Ref<SceneObject> Legendary;
    Ref<Text> priceSubscription;

    void Show(Action callback = {});
    void ClickBuy();
    void ClickClose();

private:
    std::string sku;
};
