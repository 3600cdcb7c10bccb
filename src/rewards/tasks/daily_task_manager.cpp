#include "rewards/tasks/daily_task_manager.h"

// PENDING
void DailyTaskManager::UpdateData(int, int, int, int) {}

// PENDING
bool DailyTaskManager::GetNotifiCation() {
    return false;
}
