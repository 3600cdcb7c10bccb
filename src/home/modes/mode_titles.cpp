/*
 * Writes a battle's title from global state, in the colour that goes with it. The campaign label
 * is set once and puts a special mission before the difficulty, while the boss label is refreshed
 * each time it is enabled.
 */
#include "home/modes/mode_titles.h"

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

void ModeCampaign::OnFirstFrame() {
    // Campaign difficulties count from 0, so 0 reads as medium. A number outside the list leaves
    // the label as it was.
    constexpr std::string_view NAMES[] = {"btn_medium", "btn_hard", "title_crazy_mode"};
    const int difficulty = GameManager::difficultLevelCampaign;
    if (ItemManager::isSpecialMode) {
        txtMode->SetText((ItemManager::isSpecialSkin ? "Mission SS" : "Mission S") +
                         std::to_string(ItemManager::levelSpecial));
        txtMode->color = Theme::SPECIAL_MISSION;
    } else if (difficulty >= 0 && difficulty < std::ssize(NAMES)) {
        txtMode->SetText(Tr("title_mode", Tr(NAMES[difficulty])));
        txtMode->color = Theme::DIFFICULTY[Theme::CAMPAIGN_DIFFICULTY + difficulty];
    }
}

void ModeTxt::UpdateText() {
    constexpr std::string_view NAMES[] = {"btn_easy", "btn_medium", "btn_hard"};
    const int difficulty = GameManager::difficultLevelBoss;
    if (difficulty >= 1 && difficulty <= std::ssize(NAMES)) {
        // Boss difficulties count from 1, so 1 takes the first name and the first colour.
        txtMode->SetText(Tr("title_mode", Tr(NAMES[difficulty - 1])));
        txtMode->color = Theme::DIFFICULTY[difficulty - 1];
    }
}
