/*
 * Sets a node's two stars once from the saved clear marks, and on a click opens the mission popup
 * or names the level still to be passed.
 */
#include "home/map/ui_level_special_item.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "home/missions/ui_level_special.h"

void UILevelSpecialItem::OnFirstFrame() {
    btnLevel->onClick.Add(*this, &UILevelSpecialItem::ClickLevel);
    star->SetActive(ItemManager::GetPassLevelSpecial(level) == 1);
    star2->SetActive(ItemManager::GetPassSkinSpecial(level) == 1);
}

// The comparison is strict because the stored level is the next one to play: a requirement of 10
// opens at 11.
bool UILevelSpecialItem::IsOpen() const {
    return levelRequire < Progress::LEVEL.Get();
}

void UILevelSpecialItem::ClickLevel() {
    PlayClick();
    if (IsOpen()) {
        UILevelSpecial::Instance().Show(level);
    } else {
        DialogConfirm::Instance().Show(Tr("msg_pass_level", levelRequire));
    }
}
