/*
 * Switches between two tabs and sets their notice dots. ShowTab gives both panels and both tab
 * marks the same flag, once plain and once negated, so exactly one side is on. The dots are read
 * on the first frame; later changes show only when the matching check is called again.
 */
#include "rewards/quests/ui_quest.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"

void UIQuest::OnFirstFrame() {
    CheckNotiAchievement();
    CheckNotiDailyQuest();
}

void UIQuest::ClickDailyTask() {
    PlayClick();
    ShowTab(false);
}

void UIQuest::ClickAchievement() {
    PlayClick();
    ShowTab(true);
}

void UIQuest::ShowTab(bool isAchievementTab) {
    panelDailyTask->SetActive(!isAchievementTab);
    panelAchievement->SetActive(isAchievementTab);
    Kit::SetTabSelected(*btnDailyTask, !isAchievementTab);
    Kit::SetTabSelected(*btnAchievement, isAchievementTab);
}

void UIQuest::CheckNotiAchievement() {
    notiAchievement->SetActive(AchivermentManager::Instance().HasClaimable());
}

void UIQuest::CheckNotiDailyQuest() {
    notiDailyQuest->SetActive(DailyQuestManager::GetNotifiCation());
}
