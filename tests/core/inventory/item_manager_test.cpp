/*
 * Checks what ItemManager does to a saved profile at launch, as time passes and through its static
 * functions. A typical test fills the Store, launches and then reads the Store or the static
 * fields back. A launch keeps the Store, so launching again shows what is done once per profile
 * and what is done on every run.
 */
#include "core/inventory/item_manager.h"

#include <gtest/gtest.h>

#include "core/profile/activity.h"
#include "core/save/sync_data_util.h"
#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/store/store.h"
#include "rewards/achievements/achiverment_manager.h"
#include "support/game_test.h"

namespace {

class ItemManagerTest : public GameTest {
protected:
    // Ends the run, if there is one, and starts another on the same profile.
    ItemManager& Launch() {
        Engine::Shutdown();
        ItemManager& manager = ItemManager::Instance();
        EngineTest::Step();
        return manager;
    }

    // The store is emptied first, so any key that is not listed is absent, apart from
    // firstTutorialPass.
    static void GivenProfile(std::initializer_list<std::pair<const char*, int>> values) {
        Store::DeleteAll();
        Store::SetInt("firstTutorialPass", 1);
        for (const auto& [key, value] : values) {
            Store::SetInt(key, value);
        }
    }

    // An absent key reads as -1, which tells it apart from a stored 0.
    static int Stored(std::string_view key) { return Store::GetInt(key, -1); }
};

TEST_F(ItemManagerTest, AFreshProfileGetsItsStartingFleet) {
    Launch();
    for (const char* key : {"tryNowUser", "Level", "vipUpdate1", "SpaceShip1", "SpaceShip3"}) {
        EXPECT_EQ(Stored(key), 1) << key;
    }
    EXPECT_EQ(Stored("Vip"), 0);
    EXPECT_EQ(Stored("CombatPower"), 30000);
    EXPECT_EQ(Store::GetString("buildVersion", ""), "6.18");
    EXPECT_EQ(ItemManager::GetSuperWingUsing(), 1);
    EXPECT_FALSE(Store::Has("SpaceShip4"));
    EXPECT_FALSE(Store::Has("TimeWeekyQuest"));
}

TEST_F(ItemManagerTest, VipIsDerivedFromPointsOnlyOnce) {
    // The 20 points come last because the checks after the loop read the profile they leave: level
    // 5 fills CollectVip5 but not CollectVip6, and the 2 already in CollectVip2 is kept.
    for (const auto& [points, level] : {std::pair{0, 0}, {19, 4}, {9999, 12}, {20, 5}}) {
        GivenProfile({{"PointVip", points}, {"CollectVip2", 2}});
        Launch();
        EXPECT_EQ(ItemManager::vip, level) << points;
    }
    EXPECT_EQ(Stored("CollectVip2"), 2);
    EXPECT_EQ(Stored("CollectVip5"), 1);
    EXPECT_FALSE(Store::Has("CollectVip6"));

    // The level was derived at the previous launch, so 2000 points in the same profile no longer
    // change it.
    Store::SetInt("PointVip", 2000);
    Launch();
    EXPECT_EQ(ItemManager::vip, 5);
}

TEST_F(ItemManagerTest, VipPerksNeverLowerACard) {
    // With vipUpdate1 set, the stored Vip stands and is not derived from points. Level 7 leaves
    // the card that is already at 3 alone and raises the absent one to 1; level 2 below grants
    // just the first of the two cards.
    GivenProfile({{"vipUpdate1", 1}, {"Vip", 7}, {"CardSheildTime", 3}});
    Launch();
    EXPECT_EQ(Stored("CardSheildTime"), 3);
    EXPECT_EQ(Stored("CardSnowBullet"), 1);
    EXPECT_EQ(SyncDataUtil::maxValueCr.back(), 8);

    GivenProfile({{"vipUpdate1", 1}, {"Vip", 2}});
    Launch();
    EXPECT_EQ(Stored("CardSheildTime"), 1);
    EXPECT_FALSE(Store::Has("CardSnowBullet"));
    EXPECT_EQ(SyncDataUtil::maxValueCr.back(), 7);
}

TEST_F(ItemManagerTest, TheMoveToLevel129WaitsForAWinAndSurvivesTheNextSave) {
    GivenProfile({{"Level", 128}});
    Launch();
    EXPECT_EQ(Stored("Level"), 128);

    Store::SetInt("PassCampaign128", 1);
    // The old progress value of 127 is left in place on purpose: the save made by UpdateData must
    // still end with level 129.
    AchivermentManager::levelPassCampaignMode = 127;
    Launch();
    AchivermentManager::Instance().UpdateData();
    EXPECT_EQ(Stored("Level"), 129);

    // Putting the level back to 128 shows that the move happens once; another launch does not
    // repeat it.
    Store::SetInt("Level", 128);
    Launch();
    EXPECT_EQ(Stored("Level"), 128);
}

TEST_F(ItemManagerTest, HalloweenRunsFromDay290To312) {
    for (const auto& [day, expected] :
         {std::pair{289, false}, {290, true}, {312, true}, {313, false}}) {
        // Days of the year count from 1, so day 290 is January 1 plus 289 days, which is October
        // 17.
        Clock::Simulate(DateTime(2030, 1, 1).AddDays(day - 1));
        Launch();
        EXPECT_EQ(ItemManager::isHalloween, expected) << day;
    }
}

TEST_F(ItemManagerTest, TheTickKeepsTimeAndCarriesItsCountsIntoTheNextRun) {
    GivenProfile({{"SecFreeSpinNew", 100}, {"SaveDataDuraction", 1}});
    Launch();
    Wait(90);
    EXPECT_EQ(Stored("SecFreeSpinNew"), 10);
    // The countdown goes on from where the last run left it instead of starting again at 1800.
    EXPECT_EQ(Launch().secSaveData, 1800 - 89);

    // Only 10 seconds are left, so 12 more show that the count stops at 0 and does not go
    // negative.
    Wait(12);
    EXPECT_EQ(Stored("SecFreeSpinNew"), 0);
}

TEST_F(ItemManagerTest, AWeekOfQuestsRunsItsCourseAndWeekTenIsFollowedByOne) {
    // The profile holds no end time for a week, so the launch begins a new one and moves from week
    // 9 to 10.
    GivenProfile({{"Level", 4}, {"CurrentWeek", 9}});
    Launch();
    EXPECT_EQ(ItemManager::GetCurrentWeek(), 10);
    ItemManager::SetItemWeekyQuest(3);
    ItemManager::SetItemWeekyQuest(3);
    // Twenty advances are more than a week holds; the quest number stops at 12. The two item calls
    // above add up to 6.
    for (int i = 0; i < 20; ++i) {
        ItemManager::SetCurrentWeekyQuest(false);
    }

    Clock::JumpTo(Clock::UtcNow().AddDays(6));
    ItemManager::UpdateTimeWeekyQuest();
    EXPECT_NEAR(ItemManager::countDownWeekyQuest.TotalDays(), 1, 0.001);
    EXPECT_EQ(ItemManager::GetCurrentWeekyQuest(), 12);
    EXPECT_EQ(ItemManager::GetItemWeekyQuest(), 6);

    // This completes the seven days. Week 10 wraps round to 1, the quest and item counts start
    // again, and the next end lies seven days ahead.
    Clock::JumpTo(Clock::UtcNow().AddDays(1));
    ItemManager::UpdateTimeWeekyQuest();
    EXPECT_EQ(ItemManager::GetCurrentWeek(), 1);
    EXPECT_EQ(ItemManager::GetCurrentWeekyQuest(), 1);
    EXPECT_EQ(ItemManager::GetItemWeekyQuest(), 0);
    EXPECT_EQ(WeeklyQuestTimes::WEEK_END.GetOr({}), Clock::MonotonicNow().AddDays(7));
}

// There is no launch between the calls, so each one has to work the boss out again from the stored
// level: 11 still gives 8, while 12 gives 12.
TEST_F(ItemManagerTest, BossProgressFollowsTheCampaignOnEveryCall) {
    for (const auto& [level, boss] : {std::pair{4, 0}, {11, 8}, {12, 12}}) {
        Store::SetInt("Level", level);
        ItemManager::UpdateValueBoss();
        EXPECT_EQ(ItemManager::lvBoss, boss);
        EXPECT_EQ(ItemManager::lvBossSee, boss);
    }
}

TEST_F(ItemManagerTest, TheFifthShowingMovesToTheNextStartPack) {
    // The pack is read before each showing, so it must still be 1 when the fifth begins. That
    // fifth showing sets the count back to 0 and moves on to pack 2.
    for (const int showings : {1, 2, 3, 4, 0}) {
        EXPECT_EQ(ItemManager::GetCurrentStartPack(), 1);
        ItemManager::SetShowStartPack();
        EXPECT_EQ(ItemManager::GetShowStartPack(), showings);
    }
    EXPECT_EQ(ItemManager::GetCurrentStartPack(), 2);
}

TEST_F(ItemManagerTest, OnlyThePowerStockIsStoredBelowZero) {
    ItemManager::numLife = ItemManager::numPower = -2;
    ItemManager::UpdateNumLife(false);
    ItemManager::UpdateNumPower(false);
    EXPECT_EQ(Stored("NumLife"), 0);
    EXPECT_EQ(Stored("NumPower"), -2);
    // These fields are static and outlive the test, so they are cleared for the next one.
    ItemManager::numLife = ItemManager::numPower = 0;
}

TEST_F(ItemManagerTest, WinPercentIsPerMatchSizeAndRoundsDown) {
    GivenProfile({{"WinMulti2", 1}, {"LoseMulti2", 2}});
    // One win in three matches is 33.3 percent, cut to 33. A size without any matches gives 0
    // instead of dividing by zero.
    EXPECT_EQ(ItemManager::GetWLPercent(2), 33);
    EXPECT_EQ(ItemManager::GetWLPercent(4), 0);
}

}  // namespace
