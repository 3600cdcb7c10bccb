/*
 * Asks for boosters and wheel turns in exchange for a video, and checks that a skipped one gives
 * nothing while a finished one gives exactly what was asked for.
 */
#include "core/inventory/item_manager.h"
#include "engine/ui/button.h"
#include "home/boosters/ui_custom_item.h"
#include "rewards/spin/spin_controller.h"
#include "shop/shop_test.h"

namespace {

using VideoRewardsTest = ShopTest;

TEST_F(VideoRewardsTest, OnlyAFinishedVideoChoosesItsBooster) {
    // Pointers to the static flags, so each check reads the value of that moment.
    const std::pair<std::string, const bool*> BOOSTERS[] = {
        {"btnBullet", &ItemManager::powerUp},    {"btnSuper", &ItemManager::superPower},
        {"btnHealth", &ItemManager::life},       {"btnBomb", &ItemManager::activeBoom},
        {"btnShield", &ItemManager::activeInvi},
    };
    StartOn("ChoseLevel", "ads ready");
    UICustomItem::Instance().Show(false);
    Wait(1);
    for (const auto& [button, chosen] : BOOSTERS) {
        // Yes to buying it, and for lack of gold Yes to the video.
        const std::string askForVideo = "tap " + button + "\nwait 1\ntap Yes\nwait 1\ntap Yes\n";
        // The skipped video comes first, because a flag already set by a finished one would hide a
        // wrong payment.
        Run(askForVideo + "wait 1\ntap btnSkipVideo\nwait 5");
        EXPECT_FALSE(*chosen) << button;
        Run(askForVideo + "wait 6.5");
        EXPECT_TRUE(*chosen) << button;
    }
    EXPECT_EQ(Run("popups"), "UICustomItem");
}

TEST_F(VideoRewardsTest, OnlyAFinishedVideoTurnsTheWheel) {
    StartOn("Home", "ads timed");
    Run("tap btnSpin\nwait 1\ntap btnVideoAds\nwait 1\ntap btnSkipVideo\nwait 15");
    EXPECT_EQ(Stored("timesRollLuckySpin"), 0);
    const Button& video = *SpinController::Instance().btnVideoAds;
    EXPECT_FALSE(video.interactable) << "the next video is still loading";

    // The time covers the video and then the turn of the wheel.
    Run("wait 170\ntap btnVideoAds\nwait 10.5");
    ClaimRewards();
    // 200 seconds are more than the next video needs to load, so the button stays off for the
    // other reason, that this opening has had its turn.
    Run("expect timesRollLuckySpin 1\nexpect ClaimVideoNew 1\nexpect NumSpin 0\nwait 200");
    EXPECT_FALSE(video.interactable) << "one video turn for each opening";
}

}  // namespace
