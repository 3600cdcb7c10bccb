/*
 * Picks the week's icon and writes the count over the target. A week without an icon hides the
 * counter before any text is set, and UpdateText hides it when there is no quest; neither switches
 * it back on.
 */
#include "rewards/quests/ui_quest_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/quests/weeky_quest_manager.h"

void UIQuestProgress::OnFirstFrame() {
    const int week = ItemManager::GetCurrentWeek();
    if (week < 1 || week > std::ssize(listSprQuest)) {
        Object().SetActive(false);
        return;
    }
    imgQuest->sprite = ItemManager::isHalloween ? sprHalloween : listSprQuest[week - 1];
    UpdateText();
}

void UIQuestProgress::UpdateText() {
    const Ref<WeekyQuestManager> quests = WeekyQuestManager::instance;
    const WeekyQuest* quest = quests ? quests->Current() : nullptr;
    if (!quest) {
        Object().SetActive(false);
        return;
    }
    // Capped, so that 23 collected of 20 reads 20/20.
    const int collected = std::min(ItemManager::GetItemWeekyQuest(), quest->target);
    txtProgress->SetText(fmt::format("{}/{}", collected, quest->target));
}
