/*
 * Registers a manager that outlives scene changes; its other methods have empty bodies, except
 * that GetNotifiCation answers false, which keeps the quest tab's notice dot off.
 */
#include "rewards/quests/daily_quest_manager.h"

#include "engine/scene/scene_object.h"

void DailyQuestManager::OnCreate() {
    Object().KeepAcrossScenes();
    instance = this;
}

void DailyQuestManager::UpdateData(int, TypeDailyQuest, IDDailyQuest) {}
bool DailyQuestManager::GetNotifiCation() {
    return false;
}
void DailyQuestManager::ActiveDailyQuest() {}
void DailyQuestManager::SavePrefCurrent() {}
void DailyQuestManager::GetCurrentValue() {}
void DailyQuestManager::SetListDefaultQuest() {}
void DailyQuestManager::StartCheck() {}
void DailyQuestManager::StartNew() {}
void DailyQuestManager::CheckTimePlay() {}
