#include "shop/popup/shortage.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "shop/popup/dialog_inapp.h"

void OfferMoreGold() {
    DialogConfirm::Instance().Show(Tr("msg_not_enough_gold"), [] {
        DialogInapp::Instance().Show(DialogInapp::TAB_GOLD, true);
    });
}

void OfferMoreCrystals(bool overlay) {
    DialogConfirm::Instance().Show(Tr("msg_not_enough_crystal"), [overlay] {
        DialogInapp::Instance().Show(DialogInapp::TAB_CRYSTAL, overlay);
    });
}

void ShowPaymentFailed() {
    DialogConfirm::Instance().Show(Tr("msg_payment_fail"));
}
