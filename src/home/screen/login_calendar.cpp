/*
 * Compares today with the last counted day, kept as a year and a day of the year, and on a new day
 * advances the cycle, the total and the streak together. The stored day moves only on the very
 * first visit or when a day is counted.
 */
#include "home/screen/login_calendar.h"

#include "core/profile/activity.h"
#include "core/profile/progress.h"

namespace {

/// Of the last counted day; the day is 0 before the first visit.
constexpr StoredInt LAST_DAY_OF_YEAR{"DayNew"};
constexpr StoredInt LAST_YEAR{"YearNew"};
constexpr StoredFlag DAILY_QUESTS_DEALT{"IsNewDailyQuest1"};

constexpr int CYCLE_DAYS = 28;
constexpr int FIRST_COUNTED_LEVEL = 3;

void Remember(DateTime day) {
    LAST_DAY_OF_YEAR.Set(day.DayOfYear());
    LAST_YEAR.Set(day.Year());
}

}  // namespace

bool LoginCalendar::CountVisit(DateTime now) {
    const DateTime today = now.Date();
    if (LAST_DAY_OF_YEAR.Get() == 0) {
        // The first visit only sets a starting point. `CYCLE_DAY` is still 0, which lets this same
        // day count later, once the level allows.
        Remember(today);
        return false;
    }
    // Days of the year start at 1, hence the minus one: 2023 and 365 give 31 December, and 1
    // January 2024 then continues the streak.
    const DateTime last = DateTime(LAST_YEAR.Get(), 1, 1).AddDays(LAST_DAY_OF_YEAR.Get() - 1.0);
    const int cycleDay = LoginDays::CYCLE_DAY.Get();
    const bool isNew = today.Year() >= LAST_YEAR.Get() && (cycleDay == 0 || today > last);
    if (Progress::LEVEL.Get() < FIRST_COUNTED_LEVEL || !isNew) {
        return false;
    }
    Remember(today);
    LoginDays::CYCLE_DAY.Set(cycleDay >= CYCLE_DAYS ? 1 : cycleDay + 1);
    LoginDays::TOTAL.Add(1);
    if (today == last.AddDays(1)) {
        LoginDays::STREAK.Add(1);
    } else {
        LoginDays::STREAK.Set(0);
    }
    DAILY_QUESTS_DEALT.Set(false);
    return true;
}
