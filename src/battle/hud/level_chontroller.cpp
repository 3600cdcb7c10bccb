/*
 * Writes the caption once and refreshes the number by asking for it every second. A number is also
 * written in the first frame, so the label does not wait for the first repeat.
 */
#include "battle/hud/level_chontroller.h"

#include <fmt/format.h>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "devtools/overlay/debug_boss_levels.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

void LevelChontroller::OnFirstFrame() {
    for (const Ref<Text>& label : {txtLevel, mesh}) {
        if (label && ItemManager::isSpecialMode) {
            label->color = Theme::SPECIAL_MISSION;
        }
    }
    UpdateText();
    ScheduleRepeating("UpdateText", 1, 1, [this] { UpdateText(); });
    if (txtLevel) {
        const Ref<UIGameplay> screen = UIGameplay::instance;
        const bool countsWaves = (screen && screen->endless) || ItemManager::isSpecialMode;
        txtLevel->SetText(
            Tr(countsWaves ? LocalizationKey::msg_wave : LocalizationKey::title_level) + ":");
    }
}

void LevelChontroller::UpdateText() {
    if (!mesh) {
        return;
    }
    const Ref<GameManager> battle = GameManager::Instance();
    if (endless || ItemManager::isSpecialMode) {
        const LevelManager* waves = LevelManager::Existing();
        // Two digits at least, so wave 7 reads "07"; without a level manager the label shows "01".
        mesh->SetText(fmt::format("{:02}", waves ? waves->GetWave() : 1));
    } else if (battle && battle->bossCampaign &&
               !DebugBossLevels::Contains(GameManager::levelScene)) {
        // Whole division drops the remainder, so a level between two multiples shows the lower
        // boss number.
        mesh->SetText(std::to_string(GameManager::levelScene / GameManager::LEVELS_PER_BOSS));
    } else {
        mesh->SetText(std::to_string(GameManager::levelScene));
    }
}
