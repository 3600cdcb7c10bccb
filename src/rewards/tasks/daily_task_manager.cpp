/*
 * Keeps the day's gold twice, in static counters for quick reading and in stored values that
 * outlast the run. A battle's earnings pass through the day check, which reloads the counters, and
 * are then added, capped and stored. A new day clears only the stored values, so a reload must
 * follow.
 */
#include "rewards/tasks/daily_task_manager.h"

#include <algorithm>
#include <utility>

#include "core/profile/activity.h"
#include "engine/math/numbers.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"

namespace {

struct Counter {
    int* gold;
    StoredInt key;
};

// In the same order as the earned array in UpdateData, which pairs the two by index.
constexpr Counter COUNTERS[] = {
    {&DailyTaskManager::goldCampaign, DailyTasks::CAMPAIGN_GOLD},
    {&DailyTaskManager::goldEndless, DailyTasks::ENDLESS_GOLD},
    {&DailyTaskManager::goldBoss, DailyTasks::BOSS_GOLD},
    {&DailyTaskManager::goldPVP, DailyTasks::PVP_GOLD},
};

int Capped(int gold) {
    return std::clamp(gold, 0, DailyTaskManager::GOLD_PER_TASK);
}

}  // namespace

void DailyTaskManager::UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP) {
    // A battle that ends after midnight counts for the new day.
    StartCheck();
    const int earned[] = {gCampaign, gEndless, gBoss, gPVP};
    for (int task = 0; task < TASK_COUNT; ++task) {
        int& gold = *COUNTERS[task].gold;
        // With 900 counted, a battle that pays 250 leaves 1000, not 1150. The saturating sum keeps
        // a huge payment from overflowing before the cap applies.
        gold = Capped(SaturatingAdd(gold, earned[task]));
        COUNTERS[task].key.Set(gold);
    }
}

void DailyTaskManager::StartCheck() {
    const DateTime now = Clock::Now();
    // A stored day of 0 means that no date was ever saved. The date is then written without
    // clearing anything.
    const bool isFirstUse = DailyTasks::DAY_OF_YEAR.Get() == 0;
    // A clock that was set back starts no new day, or the chests could be claimed at will.
    const bool isLaterDay = std::pair(now.Year(), now.DayOfYear()) >
                            std::pair(DailyTasks::YEAR.Get(), DailyTasks::DAY_OF_YEAR.Get());
    if (isLaterDay && !isFirstUse) {
        StartNew();
    }
    if (isLaterDay || isFirstUse) {
        DailyTasks::DAY_OF_YEAR.Set(now.DayOfYear());
        DailyTasks::YEAR.Set(now.Year());
    }
    UpdateValue();
}

void DailyTaskManager::StartNew() {
    for (const Counter& counter : COUNTERS) {
        counter.key.Set(0);
    }
    for (const StoredFlag& claimed : DailyTasks::CHEST_CLAIMED) {
        claimed.Set(false);
    }
    DailyTasks::CHESTS_CLAIMED.Set(0);
}

void DailyTaskManager::UpdateValue() {
    for (const Counter& counter : COUNTERS) {
        *counter.gold = Capped(counter.key.Get());
    }
    coutMake = std::clamp(DailyTasks::CHESTS_CLAIMED.Get(), 0, TASK_COUNT);
}

int DailyTaskManager::GetAllGoldMake() {
    return goldCampaign + goldEndless + goldBoss + goldPVP;
}

bool DailyTaskManager::GetNotifiCation() {
    // After the fourth claim this asks for 5000, which four counters capped at 1000 cannot reach,
    // so it stays false.
    return GetAllGoldMake() >= GOLD_PER_TASK * (coutMake + 1);
}

void DailyTaskController::OnFirstFrame() {
    notification->SetActive(DailyTaskManager::GetNotifiCation());
}
