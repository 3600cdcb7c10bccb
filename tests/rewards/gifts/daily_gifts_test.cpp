/*
 * Collects daily gifts through their panels and checks the wallet afterwards.
 * HomeController::dayReturn holds the day and is set before a panel opens. The fixture starts with
 * no gold, so the gold expected is the whole sum paid in a test.
 */
#include <gmock/gmock.h>

#include "core/inventory/item_manager.h"
#include "home/screen/home_controller.h"
#include "rewards/gifts/ui_daily_gift_new.h"
#include "rewards/rewards_test.h"

namespace {

class DailyGiftTest : public RewardsTest {
protected:
    // The empty popup list shows that the panel and any reward reveal have closed by themselves
    // within the 4 seconds.
    void Collect(int day) {
        HomeController::dayReturn = day;
        Run(fmt::format("open UIDailyGiftNew\ntap day{}\nwait 4", day));
        EXPECT_EQ(Run("popups"), "") << day;
    }
};

TEST_F(DailyGiftTest, AHighVipGetsTheGiftTwiceAndEveryExtra) {
    ItemManager::SetVip(9, 12);
    Collect(24);
    Run("expect Gold 11000\nexpect TotalCrystal 1\nexpect NumSpin 1\nexpect Pass3Days 1");
}

TEST_F(DailyGiftTest, TheLastDayGivesWhatThePlayerStillLacks) {
    for (const char* key : {"Skin11", "CardSnowEnemy", "CardSnowBullet", "CardBombDamage"}) {
        EXPECT_EQ(Stored(key), 0) << key;
        // The order of the keys matters: each visit must give the one being checked, and the visit
        // after the fourth pays crystals instead.
        Collect(28);
        EXPECT_EQ(Stored(key), 1) << key;
    }
    Collect(28);
    Run("expect TotalCrystal 10");
}

TEST_F(DailyGiftTest, ALookAtTheCyclePaysNothing) {
    HomeController::dayReturn = 9;
    UIDailyGiftNew::Instance().Show(9, true);
    Run("wait 1\nexpect layout");
    EXPECT_THAT(Run("buttons"), testing::Not(testing::HasSubstr("day9")));
    Run("tap btnClose\nwait 1\nexpect no popup UIDailyGiftNew\nexpect Gold 0");
}

TEST_F(DailyGiftTest, TheSevenDayGiftPaysOnlyDaysOfItsCycle) {
    for (const int day : {-1, 7, 28, 5}) {
        HomeController::dayReturn = day;
        Run("open UIDailyGift\ntap btnAccept\nwait 1\nexpect no popup UIDailyGift");
    }
    // Checked once after all four days, so a payment on a wrong day would raise these totals.
    Run("expect Gold 2000\nexpect NumSpaceship5 1");
}

}  // namespace
