/*
 * Registers the panel and otherwise gives fixed answers: progress and quests done are 0, any
 * package counts as present, and the click handlers do nothing.
 */
#include "rewards/quests/ui_daily_quest.h"

void UIDailyQuest::OnCreate() {
    instance = this;
}

void UIDailyQuest::LoadDataToUI() {}
void UIDailyQuest::ClickClaimItemQuest(int) {}
void UIDailyQuest::GoToScene(int) {}
void UIDailyQuest::ClickClaimDailyQuest(int) {}
void UIDailyQuest::CheckComplete() {}
float UIDailyQuest::GetProgressByQuest(int) const {
    return 0;
}
bool UIDailyQuest::checkPackageAppIsPresent(std::string_view) const {
    return true;
}
int UIDailyQuest::CountQuestDone() const {
    return 0;
}
