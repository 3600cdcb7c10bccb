/*
 * Settles sku and the price labels once, on the first frame, and sells whatever sku holds by then.
 * Doubling may replace sku first, and a sale then extends the result, so the order of the two
 * steps decides which product is bought. Purchases go through InAppManager, which reports back to
 * a callback.
 */
#include "shop/buttons/inapp_button.h"

#include "core/inventory/item_manager.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/catalogue.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/purchases/products.h"

void InappButton::OnFirstFrame() {
    // An owned remove-ads pack has nothing left to sell, so the button hides itself and skips the
    // pricing below.
    if (coin == Products::REMOVE_ADS && Purchases::ADS_REMOVED.Get()) {
        gobPlus->SetActive(true);
        coinText->SetText("");
        Object().SetActive(false);
        return;
    }
    if (const Products::CurrencyPack* pack = Products::FindCurrencyPack(coin)) {
        const bool doubled = pack->Doubling().Get();
        gobPlus->SetActive(doubled);
        if (doubled) {
            sku = pack->doubledSku;
        }
    }
    if (saleactive && coin == Offers::SALE_PACK.Get()) {
        GoOnSale();
    } else {
        coinText->SetText(PriceOr(sku, priceText));
    }
}

void InappButton::GoOnSale() {
    saleactive->SetActive(true);
    // Either background may be missing, so each is tested before its sprite is changed.
    for (const Ref<Image>& background : {bgPack1, bgPack2}) {
        if (background) {
            background->sprite = sprSale;
        }
    }
    // The regular price has to be read before the suffix is added, as both lookups use sku. A
    // second run would add the suffix twice.
    txtSale->SetText(PriceOr(sku, priceText));
    sku += Catalogue::SALE_SUFFIX;
    coinText->SetText(PriceOr(sku, priceSale));
}

void InappButton::ClickBuy() {
    PlayClick();
    // Null when the button does not stand inside a sale popup. The callback holds this reference
    // and not the button.
    const Ref<DialogSaleItem> offer = Object().GetInParents<DialogSaleItem>();
    const auto onResult = [offer](const PurchaseCallBack& result) {
        if (offer) {
            offer->Hide();
        }
        if (!result.success) {
            ShowPaymentFailed();
        }
    };
    InAppManager::Instance().PurchaseProduct(sku, coin, IapStatus::BuyItem, onResult);
}

void InappButton::BuyItem(int index) {
    constexpr int POWER_UPS = 10;
    if (index != 1) {
        return;
    }
    const auto onResult = [](const PurchaseCallBack& result) {
        if (!result.success) {
            ShowPaymentFailed();
            return;
        }
        ItemManager::numPower += POWER_UPS;
        ItemManager::UpdateNumPower(false);
    };
    InAppManager::Instance().PurchaseProduct(sku, coin, IapStatus::BuyItem, onResult);
}
