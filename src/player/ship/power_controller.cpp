/*
 * Writes the ship's bullet level into a text label. Refresh can be called from anywhere and does
 * nothing in a scene without a label; otherwise it goes to UpdateText, which reads the level
 * straight from the player controller and keeps no copy.
 */
#include "player/ship/power_controller.h"

#include <string>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "player/ship/player_controller.h"
#include "player/weapons/weapon_rules.h"

void PowerController::Refresh() {
    if (PowerController* label = Existing()) {
        label->UpdateText();
    }
}

void PowerController::OnFirstFrame() {
    for (const Ref<Text>& text : {txtPower, mesh}) {
        if (text && ItemManager::isSpecialMode) {
            text->color = Theme::SPECIAL_MISSION;
        }
    }
    if (txtPower) {
        txtPower->SetText(Tr(LocalizationKey::title_power) + ":");
    }
    UpdateText();
    // The ship may not have taken its starting level yet.
    Schedule("UpdateText", 1, [this] { UpdateText(); });
}

void PowerController::UpdateText() {
    const Ref<PlayerController> playerCtrl = PlayerController::Instance();
    if (!mesh || !playerCtrl) {
        return;
    }
    const int levelPower = playerCtrl->levelBull;
    // LevelCap takes a ship number counted from 1, while typeBull counts from 0. Levels count from
    // 0 too, so level 0 shows as "1".
    const bool atTop = levelPower == Weapon::LevelCap(playerCtrl->typeBull + 1) ||
                       (ItemManager::isPvpFullSkill && levelPower == Weapon::SUPER_LEVEL);
    mesh->SetText(playerCtrl->super ? "SMax" : atTop ? "Max" : std::to_string(levelPower + 1));
}
