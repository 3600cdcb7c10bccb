/*
 * Puts up confirm dialogs for a price that can't be paid; the shop opens later, from the dialog's
 * callback, so both settings are captured by value.
 */
#include "shop/popup/shortage.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "shop/popup/dialog_inapp.h"

void OfferShopTab(std::string_view messageKey, int tab, bool overlay) {
    DialogConfirm::Instance().Show(Tr(messageKey),
                                   [tab, overlay] { DialogInapp::Instance().Show(tab, overlay); });
}

void OfferMoreGold(bool overlay) {
    OfferShopTab("msg_not_enough_gold", DialogInapp::TAB_GOLD, overlay);
}

void OfferMoreCrystals(bool overlay) {
    OfferShopTab("msg_not_enough_crystal", DialogInapp::TAB_CRYSTAL, overlay);
}

void ShowPaymentFailed() {
    DialogConfirm::Instance().Show(Tr("msg_payment_fail"));
}
