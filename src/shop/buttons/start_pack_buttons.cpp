/*
 * Sells the start packs through one shared Buy, which checks ownership, starts the purchase and
 * calls ShowOwned when it succeeds. The two kinds of button differ in how they are pressed and in
 * which marks ShowOwned switches.
 */
#include "shop/buttons/start_pack_buttons.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/in_app_manager.h"

bool StartPackButton::IsOwned() const {
    return Purchases::START_PACK[index].Get();
}

void StartPackButton::Buy() {
    // Checked at each press, since an owned pack's button can still be pressed and a pack is sold
    // only once.
    if (IsOwned()) {
        DialogConfirm::Instance().Show(Tr("msg_have_got_this"));
        return;
    }
    // The button may be gone when the result arrives, so the callback holds a Ref and tests it
    // before touching the marks.
    const auto onResult = [button = Ref<StartPackButton>(this)](const PurchaseCallBack& result) {
        if (!result.success) {
            ShowPaymentFailed();
        } else if (button) {
            button->ShowOwned(true);
        }
    };
    InAppManager::Instance().PurchaseProduct(sku, index, IapStatus::StartPack, onResult);
}

void UIElementStartpack::OnFirstFrame() {
    ShowOwned(IsOwned());
    txtPrice->SetText(PriceOr(sku, strPriceDefault));
    btnBuy->onClick.Add(*this, &UIElementStartpack::ClickBuyPack);
    AnalysticManager::PopupShow(sku);
}

void UIElementStartpack::ClickBuyPack() {
    PlayClick();
    Buy();
}

void UIElementStartpack::ShowOwned(bool owned) {
    iconBuyed->SetActive(owned);
    iconSale->SetActive(!owned);
}

void BuyStartPack::OnFirstFrame() {
    ShowOwned(IsOwned());
    // This only switches the shape on, so it must be built switched off for an owned pack to
    // ignore taps.
    if (!IsOwned()) {
        Object().Require<Collider>().SetEnabled(true);
    }
    txtPrice->SetText(PriceOr(sku, priceDefault));
}

void BuyStartPack::ShowOwned(bool owned) {
    doneBuy->SetActive(owned);
    activeBuy->SetActive(!owned);
}
