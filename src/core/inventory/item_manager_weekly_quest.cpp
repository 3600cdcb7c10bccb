// The week of quests: when it ends, which quest is on and how far it has come.
#include "core/inventory/item_manager.h"

#include "core/profile/activity.h"
#include "core/time/time_from_to_google.h"

namespace {

constexpr StoredInt QUEST{"CurrentWeekyQuest", 1};
constexpr StoredInt WEEK{"CurrentWeek"};
constexpr StoredInt ITEMS_COLLECTED{"ItemWeekyQuest"};
constexpr StoredInt WAITING{"WaitingQuest"};

// Taken from the cooldown table, so a quest added there also raises the limit here.
constexpr int LAST_QUEST = ItemManager::timeCooldownQuest.size();
constexpr int LAST_WEEK = 10;

// A reset goes to 1, not 0. Without one the number climbs by one and then stays at the last: with
// a last of 10, 9 becomes 10 and 10 remains 10.
void ResetOrAdvance(const StoredInt& number, bool reset, int last) {
    if (reset) {
        number.Set(1);
    } else if (number.Get() < last) {
        number.Add(1);
    }
}

}  // namespace

void ItemManager::UpdateTimeWeekyQuest() {
    const DateTime now = TimeFromToGoogle::Instance().Now();
    // With no stored end the difference is zero, which counts as expired, so the first call opens
    // a week.
    timeRemainQuest = WeeklyQuestTimes::WEEK_END.GetOr(now);
    countDownWeekyQuest = timeRemainQuest - now;
    if (countDownWeekyQuest > TimeSpan()) {
        return;
    }
    // The new end is measured from now, not from the old end, so a long absence starts one new
    // week and moves the week number one step.
    timeRemainQuest = now.AddSeconds(timeResetWeek);
    WeeklyQuestTimes::WEEK_END.Set(timeRemainQuest);
    SetCurrentWeekyQuest(true);

    // Nobody waits for the first quest, whatever their VIP level.
    static_assert(timeCooldownQuest.front() == 0);
    WeeklyQuestTimes::WAIT.Set(now);
    WeeklyQuestTimes::COOLDOWN_END.Set(now);

    // Weeks go round: 9 leads to 10, and 10 leads back to 1.
    SetCurrentWeek(GetCurrentWeek() >= LAST_WEEK);
    SetItemWeekyQuest(0);
}

int ItemManager::GetCurrentWeekyQuest() {
    return QUEST.Get();
}

void ItemManager::SetCurrentWeekyQuest(bool isReset) {
    ResetOrAdvance(QUEST, isReset, LAST_QUEST);
}

int ItemManager::GetCurrentWeek() {
    return WEEK.Get();
}

void ItemManager::SetCurrentWeek(bool reset) {
    ResetOrAdvance(WEEK, reset, LAST_WEEK);
}

int ItemManager::GetItemWeekyQuest() {
    return ITEMS_COLLECTED.Get();
}

// Zero clears the count and other values are added to it: from 4, passing 3 gives 7. A gain of
// zero must therefore not be passed on, as it would wipe the progress.
void ItemManager::SetItemWeekyQuest(int value) {
    if (value == 0) {
        ITEMS_COLLECTED.Set(0);
    } else {
        ITEMS_COLLECTED.Add(value);
    }
}

int ItemManager::GetWaittingQuest() {
    return WAITING.Get();
}

void ItemManager::SetWaitingQuest(int value) {
    WAITING.Set(value);
}
