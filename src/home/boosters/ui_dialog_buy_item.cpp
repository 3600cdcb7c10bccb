/*
 * Fills a dialog with one item's picture, effect and price, and holds the caller's two actions
 * until a button hides the popup and passes on the matching one.
 */
#include "home/boosters/ui_dialog_buy_item.h"

#include <algorithm>

#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIDialogBuyItem::Show(int item, int gold, Action onYesAction, Action onNoAction) {
    constexpr std::string_view EFFECTS[] = {"booster_power_effect",  "booster_super_effect",
                                            "booster_life_effect",   "booster_bomb_effect",
                                            "booster_shield_effect", "booster_ship_effect"};
    YesAction = std::move(onYesAction);
    NoAction = std::move(onNoAction);
    imgItem->sprite = listSprItem.at(item);
    // All ships share the last text: item 8 is capped to 5 here, though its picture above is its
    // own.
    txtEffect->SetText(Tr(EFFECTS[std::min(item, FIRST_SHIP_ITEM)]));
    txtGold->SetText(Grouped(gold));
    BasePopup::Show();
}

void UIDialogBuyItem::OnClickYes() {
    PlayClick();
    Hide(YesAction);
}

void UIDialogBuyItem::OnClickNo() {
    PlayClick();
    Hide(NoAction);
}
