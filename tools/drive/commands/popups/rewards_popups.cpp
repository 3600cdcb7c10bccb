/*
 * Opens the gift and reward popups, taking the day from the home screen's shared counter.
 */
#include <algorithm>

#include "drive/commands/popups/popup_samples.h"
#include "home/screen/home_controller.h"
#include "rewards/gifts/ui_daily_gift.h"
#include "rewards/gifts/ui_daily_gift_new.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

void OfferTodaysGift() {
    // Raises a day of 0 to 1 and leaves a day such as 4 alone. The change stays in the shared
    // counter.
    HomeController::dayReturn = std::max(HomeController::dayReturn, 1);
    UIDailyGiftNew::Instance().Show(HomeController::dayReturn, false);
}

void ShowSomeRewards() {
    using enum TypeRewardAll;
    // The two lists pair up by position: 12,500 of GOLD, 20 of CRYSTAL, 2 of EPIC_CHEST, and 0 for
    // the other two.
    UIRewardAll::instance->ShowItem({GOLD, CRYSTAL, UNLOCK_SPACE7, EPIC_CHEST, CARD_DAMAGE},
                                    {12'500, 20, 0, 2, 0});
}

}  // namespace

PopupSamples RewardsPopups() {
    return {
        {"UIDailyGift", [] { UIDailyGift::Instance().Show(HomeController::dayReturn); }},
        {"UIDailyGiftNew", OfferTodaysGift},
        {"UIRewardAll", ShowSomeRewards},
    };
}
