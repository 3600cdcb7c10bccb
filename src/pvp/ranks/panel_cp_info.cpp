/*
 * Fills the shared popup from the player's combat power at the moment it is opened, and marks the
 * league reached.
 */
#include "pvp/ranks/panel_cp_info.h"

#include "engine/platform/log.h"

#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

void PanelCPInfo::Show() {
    PanelCPInfo& popup = Instance();
    popup.Fill();
    // The qualified name is needed: a plain Show would call this static function again without
    // end.
    popup.BasePopup::Show();
}

void PanelCPInfo::Fill() {
    const int power = ItemManager::combatPower;
    if (txtCombatPower) {
        txtCombatPower->SetText(Grouped(power));
    }
    // The number of thresholds reached is the league's index: 130000 passes 90000 and 127000,
    // which gives 2, the third league.
    int band = 0;
    for (float threshold : combatList) {
        Log::Info("league threshold {}", threshold);
        band += static_cast<float>(power) >= threshold ? 1 : 0;
    }
    for (int index = 0; index < LEAGUES; ++index) {
        if (currentLeague[index]) {
            currentLeague[index]->SetActive(index == band);
        }
        if (txtNameLeague[index]) {
            txtNameLeague[index]->color = index == band ? Theme::GOLD : Theme::TEXT;
        }
    }
}

void PanelCPInfo::ClickClose() {
    PlayClick();
    Hide();
}
