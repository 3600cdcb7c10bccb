// The popup that offers one sale pack, either on sale until midnight or at its plain price. The
// callback runs once its close button has hidden it.
#pragma once

#include <vector>

#include "shop/offers/offer_popup.h"

class Text;

class DialogSaleItem final : public OfferPopup<DialogSaleItem> {
public:
    DialogSaleItem();

    /// By `SalePackType`, all switched off.
    std::vector<Ref<SceneObject>> pack;
    Ref<Text> txtSale;
    /// The time left of a sale; a plain offer has the pack's name here.
    Ref<Text> txtCountdown;
    /// The pack's name during a sale.
    Ref<Text> txtName;

    /// `item` is a `SalePackType`; with `sale` a countdown runs.
    void Show(int item, bool sale, Action callback = {});
    /// Picks a pack that the last days did not offer, if the recommender has one.
    void ShowRandom(Action callback, bool isSale);
    /// False when the player already has what the pack is about.
    static bool checkSale(int packIndex);
    void ClickClose();

    void OnFrame() override;

private:
    bool startCD = false;
};
