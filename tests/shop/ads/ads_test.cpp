/*
 * Shows rewarded videos and checks when they pay, when the next one is ready, and which ad the
 * schedule picks. Payment depends on the video ending and on the screen that asked still being
 * there.
 */
#include "core/inventory/item_manager.h"
#include "engine/platform/config.h"
#include "engine/scene/time.h"
#include "shop/ads/ad_show_handler.h"
#include "shop/ads/ads_manager.h"
#include "shop/shop_test.h"

namespace {

class AdsTest : public ShopTest {
protected:
    // The 5.1 seconds let the video run to its end, while Skip breaks it off after one and then
    // waits on, so that a late payment would show.
    void Watch(int reward) {
        AdsManager::Instance().ShowRewarded(reward);
        Wait(5.1);
    }
    void Skip(int reward) {
        AdsManager::Instance().ShowRewarded(reward);
        Run("wait 1\ntap btnSkipVideo\nwait 5");
    }
};

TEST_F(AdsTest, OnlyAFinishedVideoPaysCrystals) {
    StartOn("Card");
    // No ad is ready yet, so this pays nothing. The two finished videos further down pay 20 each.
    Watch(AdsManager::FREE_CRYSTALS);
    Run("ads ready");
    Skip(AdsManager::FREE_CRYSTALS);
    EXPECT_EQ(Stored("TotalCrystal"), 0);
    Watch(AdsManager::FREE_CRYSTALS);
    Watch(AdsManager::FREE_CRYSTALS);
    EXPECT_EQ(Stored("TotalCrystal"), 40);
}

TEST_F(AdsTest, AVideoSwallowsInputAndLeavesTheTimeScaleAsItWas) {
    StartOn("Card", "ads ready");
    // A scale of 0 is a paused game, in which the video must still reach its end.
    for (const float scale : {0.0f, 1.0f}) {
        Time::SetScale(scale);
        AdsManager::Instance().ShowRewarded(AdsManager::FREE_CRYSTALS);
        Run("wait 1\nexpect layout\nback\ntap 60 60\nwait 5\nexpect scene Card");
        EXPECT_EQ(Time::Scale(), scale);
    }
    // The last reward panel stands between the player and the way back.
    Run("expect TotalCrystal 40\nwait 3\ntap btnClaimRewards\nwait 1\nback\nuntil scene Home");
}

TEST_F(AdsTest, TheNextVideoTakesAsLongAsTheSettingSays) {
    StartOn("Card", "ads timed");
    Watch(AdsManager::FREE_CRYSTALS);
    Run("open Vip\nwait 175");
    // The load is not done 175 seconds after the video and is done 6 seconds later, although the
    // screen changed meanwhile.
    EXPECT_FALSE(AdsManager::Instance().RewardIsReady());
    Wait(6);
    EXPECT_TRUE(AdsManager::Instance().RewardIsReady());
    Config::Set("ads.loadSeconds", "");
    EXPECT_FALSE(AdsManager::Instance().RewardIsReady());
}

TEST_F(AdsTest, AResultWhoseScreenIsGoneIsDropped) {
    StartOn("Card", "ads ready");
    for (const int reward : {AdsManager::FREE_SPIN, AdsManager::BOMB, AdsManager::REVIVE}) {
        Watch(reward);
        Skip(reward);
    }
    EXPECT_FALSE(ItemManager::activeBoom);
    EXPECT_EQ(Run("popups"), "");
}

TEST_F(AdsTest, TheScheduleStartsAfterThreeOccasionsAndRepeats) {
    AdShowHandler schedule("ian");
    std::string shown;
    for (int occasion = 0; occasion < 7; ++occasion) {
        // The literal turns the action's number into its letter. Three n come first, then i, a, n,
        // then i again.
        shown += "ian"[static_cast<int>(schedule.GetNextAdShowAction())];
    }
    EXPECT_EQ(shown, "nnniani");
    // An empty schedule answers at once, without the three occasions.
    EXPECT_EQ(AdShowHandler("").GetNextAdShowAction(), AdShowAction::AdmobShow);
}

}  // namespace
