/*
 * Opens the VIP screen on prepared profiles, claims its rewards and checks the stored goods. In
 * the CollectVip keys, 1 marks a reward that waits and 2 one that has been claimed.
 */
#include "core/inventory/item_manager.h"
#include "shop/shop_test.h"
#include "shop/vip/vip_controller.h"

namespace {

using VipTest = ShopTest;

TEST_F(VipTest, AWaitingRewardHoldsThePagesUntilItIsClaimed) {
    StartOn("Vip", "set Vip 3\nset PointVip 7\nset CollectVip3 1");
    Run("expect text \"7 / 10\"\nexpect text \"needed for VIP 4: 3\"");
    // Called directly, it must still leave the page on the waiting reward of level 3.
    VipController::instance->Next();
    Run("expect text \"VIP 3 reward\"\ntap btnClaim");
    ClaimRewards();
    Run("tap btnClaim\nexpect Gold 4000\nexpect NumSuper 2\nexpect CollectVip3 2");
    // Level 5 has not been reached, so its claim leaves the gold as it was.
    Run("tap next\nexpect text \"VIP 5 reward\"\ntap btnClaim\nexpect Gold 4000");
}

TEST_F(VipTest, AllTwelveRewardsCanBeClaimed) {
    StartOn("Card", "set PointVip 2000\nset CardSnowBullet 3");
    ItemManager::SetVip(12, 12);
    Run("open Vip\nwait 1\nexpect text Max");
    for (int level = 12; level >= 1; --level) {
        Run("expect layout\ntap btnClaim");
        ClaimRewards();
        Run(level > 1 ? "tap previous" : "back\nuntil scene Home");
    }
    // Sums over all twelve claims, so a reward skipped or paid twice shows up. CardSnowBullet
    // starts at 3 and must not drop.
    const std::pair<const char*, int> TOTALS[] = {
        {"Gold", 165'000},    {"TotalCrystal", 197}, {"NumPower", 2},       {"NumSuper", 2},
        {"NumLife", 5},       {"NumShield", 15},     {"CardSheildTime", 1}, {"CardSnowBullet", 3},
        {"CardTimeSuper", 4}, {"CardPower", 4},      {"CardQuestDrop", 4},  {"CardDroneTime", 4}};
    for (const auto& [key, total] : TOTALS) {
        EXPECT_EQ(Stored(key), total) << key;
    }
    EXPECT_EQ(ItemManager::GetNormalChest(), 30);
    EXPECT_EQ(ItemManager::GetEpicChest(), 30);
}

TEST_F(VipTest, ALevelReachedOnTheScreenBringsItsRewardIntoView) {
    StartOn("Vip");
    ConnectStore();
    Run("tap btnGetPoints\nwait 1\ntap buy_crystal4");
    ClaimRewards();
    // The crystal pack earns 10 points, just enough for level 4.
    Run("tap btnOk\nwait 1\nback\nwait 1\nexpect text \"10 / 20\"\nexpect text \"VIP 4 reward\"");
}

}  // namespace
