// The popup of a running best sale. The callback runs once its close button has hidden it.
#pragma once

#include <vector>

#include "engine/platform/date_time.h"
#include "shop/offers/offer_popup.h"

class Text;

class UIBestSale final : public OfferPopup<UIBestSale> {
public:
    UIBestSale();

    /// From pack 1, all switched off.
    std::vector<Ref<SceneObject>> listPack;
    /// Takes the place of any pack during its season.
    Ref<SceneObject> packFriday;
    Ref<Text> txtTimeSale;

    /// Packs count from 1.
    void Show(int pack, Action callback = {});
    void ClickClose() { Close(); }

    void OnFrame() override;

private:
    /// Despite the name, the end of the sale, in universal time.
    DateTime startTime;
};
