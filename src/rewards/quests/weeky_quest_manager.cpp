/*
 * Loads the quests from a JSON asset on creation and finds the current one by its number.
 */
#include "rewards/quests/weeky_quest_manager.h"

#include "core/inventory/item_manager.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"

void WeekyQuestManager::OnCreate() {
    instance = this;
    LoadDataWeekyQuest();
}

Json WeekyQuestManager::loadData(std::string_view fileName) {
    const std::optional<std::string> text = Assets::ReadText(fileName);
    return text ? Json::parse(*text) : Json();
}

void WeekyQuestManager::LoadDataWeekyQuest() {
    listWeekyQuest.clear();
    // A missing asset gives a null value, which loops zero times and leaves the list empty. Each
    // entry needs all five keys, as `at` throws without one.
    for (const Json& quest : loadData("rewards/weekly_quests.json")) {
        listWeekyQuest.push_back({quest.at("questID"), quest.at("questName"), quest.at("target"),
                                  quest.at("reward1"), quest.at("reward2")});
    }
}

// The pointer is into the list, so it does not survive a reload.
const WeekyQuest* WeekyQuestManager::Current() const {
    const int number = ItemManager::GetCurrentWeekyQuest();
    return number >= 1 && number <= std::ssize(listWeekyQuest) ? &listWeekyQuest[number - 1]
                                                               : nullptr;
}
