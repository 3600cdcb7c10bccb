/*
 * Plays the free-gold button of the shop popup through driver commands and reads the result from
 * the stored balance. The payout is checked as a range, 100 to 200, and not as one amount.
 */
#include <gmock/gmock.h>

#include "core/inventory/item_manager.h"
#include "shop/shop_test.h"

namespace {

using FreeGoldTest = ShopTest;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST_F(FreeGoldTest, ManyTapsPayOnceAndLockTheButtonForFiveMinutes) {
    StartOn("Card");
    Run("open DialogInapp\nexpect text \"up to 200 gold\"");
    Run("tap btnFreeGold\ntap btnFreeGold\ntap btnFreeGold\nwait 4");
    const int paid = Stored("Gold");
    EXPECT_THAT(paid, AllOf(Ge(100), Le(200)));
    Run("expect CountClickRewardedVideo 1\nexpect text 00:04:5");
    // Some four of the 300 seconds have passed here, so 297 more outlast the lock.
    Run("wait 297\ntap btnFreeGold\nwait 4");
    EXPECT_GT(Stored("Gold"), paid);
}

TEST_F(FreeGoldTest, ClosingTheShopMidwayPaysAndFreesTheBackKey) {
    StartOn("Card");
    Run("open DialogInapp\ntap btnFreeGold\nwait 1\ntap btnClose\nwait 5");
    EXPECT_THAT(Stored("Gold"), AllOf(Ge(100), Le(200)));
    EXPECT_FALSE(ItemManager::isDialogInappShow);
    Run("back\nuntil scene Home");
}

}  // namespace
