/*
 * Opens the home popups with sample arguments; the custom item popup also needs a level chosen
 * beforehand.
 */
#include "battle/flow/game_manager.h"
#include "drive/commands/popups/popup_samples.h"
#include "home/boosters/ui_custom_item.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "home/map/ui_choose_level.h"
#include "home/missions/ui_level_special.h"

PopupSamples HomePopups() {
    return {
        {"UICustomItem",
         [] {
             // Show is given no level, so the shared one is set first. It stays set after the
             // popup closes.
             GameManager::levelScene = UIChooseLevel::NextLevel();
             UICustomItem::Instance().Show(false);
         }},
        {"UIDialogBuyItem", [] { UIDialogBuyItem::Instance().Show(3, 4000, {}); }},
        {"UILevelSpecial", [] { UILevelSpecial::Instance().Show(1); }},
    };
}
