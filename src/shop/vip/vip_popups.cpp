/*
 * Fills and opens the two VIP popups, reading the level, the missing points and the store price
 * afresh at each opening.
 */
#include "shop/vip/vip_popups.h"

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/purchases/in_app_manager.h"
#include "shop/vip/vip_levels.h"

void DialogGetVipPoint::Show(int vipPoint) {
    txtGetPoint->SetText(Tr("title_you_got_vip", Grouped(vipPoint)));
    // Read at this moment, so the purchase must already be credited for a new level to appear.
    txtVip->SetText(fmt::format("Vip {}", VipStatus::LEVEL.Get()));
    BasePopup::Show();
}

void DialogGetVipPoint::ClickOk() {
    PlayClick();
    Hide();
}

void DialogGetVipPoint::ClickDetail() {
    PlayClick();
    Hide([] { LeaveShopFor("Vip"); });
}

void UIDialogHelpVip::Show() {
    const std::optional<std::string> price = InAppManager::Instance().GetPrice(skuInapp);
    // Without a store price both amounts fall back to dollars: 250 missing points read "250$",
    // beside a rate of "1$".
    const std::string missing = fmt::format("{}{}", VipLevels::PointsToNext(), price ? "" : "$");
    txtContent1->SetText(Tr("msg_you_will_gain_VP", price.value_or("1$")));
    txtContent2->SetText(Tr("msg_need_x_vip_point_for_vip", missing, ItemManager::vip + 1));
    BasePopup::Show();
}

void UIDialogHelpVip::ClickOk() {
    PlayClick();
    Hide();
}
