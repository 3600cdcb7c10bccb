/*
 * Fills in the prices of the sale popups and starts their purchases. ShowPrices sorts a sale pack
 * into free doubling, on sale or regular, and adds the sale suffix to sku when needed; the buy
 * methods use sku afterwards, so pricing has to come first. A best-sale entry has two separate
 * products instead and leaves both codes unchanged.
 */
#include "shop/buttons/sale_entries.h"

#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/popup/shortage.h"
#include "shop/purchases/catalogue.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/purchases/products.h"

namespace {

// Written once for both kinds of popup. The message is handed to Dismiss and not shown directly;
// on success the popup is left alone here.
template <class Offer>
void ReportFailure(const PurchaseCallBack& result) {
    if (!result.success) {
        Offer::Dismiss(ShowPaymentFailed);
    }
}

}  // namespace

bool SalePackEntry::IsOnSale() const {
    return Offers::SALE_PACK.Get() == type;
}

void SalePackEntry::ShowPrices(Text& plain, Text& unused) {
    const bool isFree = Products::IsDoubling(type);
    // A free pack has no regular price to strike out, so its line stays hidden even on sale.
    lineSale->SetActive(IsOnSale() && !isFree);
    if (isFree) {
        if (IsOnSale()) {
            Products::StartDoubling(type);
        }
    } else if (IsOnSale()) {
        // On sale the names run against the contents: textSale gets the regular price, under the
        // line, and textTrue the reduced one. InappBestSale fills them the other way round.
        textSale->SetText(PriceOr(sku, truePrice));
        sku += Catalogue::SALE_SUFFIX;
        textTrue->SetText(PriceOr(sku, salePrice));
    } else {
        plain.SetText(PriceOr(sku, truePrice));
        unused.SetText("");
        unused.Object().SetActive(false);
    }
}

void InappSaleController::OnFirstFrame() {
    if (btnBuy) {
        btnBuy->onClick.Add(*this, &InappSaleController::ClickBuySale);
    }
    ShowPrices(*textSale, *textTrue);
    // Comes after ShowPrices, so a pack on sale is reported under its sale code. Free doubling
    // packs are not reported.
    if (!Products::IsDoubling(type)) {
        AnalysticManager::PopupShow(sku);
    }
}

void InappSaleController::ClickBuySale() {
    PlayClick();
    if (Products::IsDoubling(type)) {
        Products::StartDoubling(type);
        DialogSaleItem::Dismiss();
    } else {
        ClickBuy();
    }
}

void InappSaleController::ClickBuy() {
    InAppManager::Instance().PurchaseProduct(sku, type, IapStatus::Sale,
                                             ReportFailure<DialogSaleItem>);
}

void InappSaleController::GoInapp(int index) {
    PlayClick();
    // index is captured by value, because the shop opens from a callback after this method's own
    // variables may be gone.
    DialogSaleItem::Dismiss([index] { DialogInapp::Instance().Show(index, true); });
}

void InappBestSale::OnFirstFrame() {
    btnBuy->onClick.Add(*this, &InappBestSale::ClickBuy);
    textSale->SetText(PriceOr(skuSale, salePrice));
    textTrue->SetText(PriceOr(sku, truePrice));
    AnalysticManager::PopupShow(skuSale);
}

void InappBestSale::ClickBuy() {
    InAppManager::Instance().PurchaseProduct(skuSale, type, IapStatus::BestSale,
                                             ReportFailure<UIBestSale>);
}
