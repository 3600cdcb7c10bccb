/*
 * Checks the login day counters by direct calls with chosen dates, and the home screen through
 * driver commands.
 */
#include "core/inventory/item_manager.h"
#include "core/profile/activity.h"
#include "core/profile/progress.h"
#include "home/screen/login_calendar.h"
#include "support/game_test.h"

namespace {

using HomeTest = GameTest;

TEST_F(HomeTest, LoginDaysAreCountedOnceEachAndAcrossTheYear) {
    struct Visit {
        DateTime day;
        int level;
        int cycleDay;
        int streak;
    };
    // The rows run in order on one profile, each building on the last. The first visit counts
    // nothing, and a visit at level 2 does not use up its day, since the same day counts at level
    // 3. Going back to December 31 changes nothing. Skipping January 2 still advances the cycle to
    // 4 but drops the streak to 0.
    const Visit visits[] = {
        {DateTime(2030, 12, 29), 3, 0, 0}, {DateTime(2030, 12, 30), 2, 0, 0},
        {DateTime(2030, 12, 30), 3, 1, 1}, {DateTime(2030, 12, 30), 3, 1, 1},
        {DateTime(2030, 12, 31), 3, 2, 2}, {DateTime(2031, 1, 1), 3, 3, 3},
        {DateTime(2030, 12, 31), 3, 3, 3}, {DateTime(2031, 1, 3), 3, 4, 0},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(&visit - visits);
        Progress::LEVEL.Set(visit.level);
        LoginCalendar::CountVisit(visit.day);
        EXPECT_EQ(LoginDays::CYCLE_DAY.Get(), visit.cycleDay);
        EXPECT_EQ(LoginDays::STREAK.Get(), visit.streak);
    }
    // Day 28 is the last of the cycle, so the next counted visit starts again at 1.
    LoginDays::CYCLE_DAY.Set(28);
    EXPECT_TRUE(LoginCalendar::CountVisit(DateTime(2031, 1, 4)));
    EXPECT_EQ(LoginDays::CYCLE_DAY.Get(), 1);
}

TEST_F(HomeTest, AnyWayOutEndsTheVisit) {
    Run("set firstTutorialPass 1\nstart\nwait 0.5");
    EXPECT_TRUE(ItemManager::isHome);
    Run("open Upgrade\nwait 0.5");
    EXPECT_FALSE(ItemManager::isHome);
}

TEST_F(HomeTest, RestoringWithoutAStoreSaysThatItFailed) {
    Run("set firstTutorialPass 1\nstart\ntap btnSetting\nwait 0.6\ntap btnRestorePurchase\n"
        "wait 0.6\nexpect text \"could not be restored\"");
}

}  // namespace
