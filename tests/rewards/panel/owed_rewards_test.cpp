/*
 * Checks that rewards still owed by a chest are paid when Home opens, and that a damaged record of
 * them does no harm.
 */
#include "rewards/panel/owed_rewards.h"

#include "core/inventory/item_manager.h"
#include "rewards/rewards_test.h"
#include "rewards/spin/spin_controller.h"

namespace {

class OwedRewardsTest : public RewardsTest {
protected:
    /// Each slot of an epic chest holds one of these.
    static int PrizesHeld() {
        int held = ItemManager::numPower + ItemManager::numSuper + ItemManager::numShield +
                   ItemManager::numBoom + ItemManager::numLife + ItemManager::GetPiece();
        for (int ship = 4; ship <= 10; ++ship) {
            held += Stored(fmt::format("NumSpaceship{}", ship));
        }
        // Gold and crystals come in amounts, so each counts as one prize: 300 gold adds 1, not
        // 300.
        return held + (Stored("Gold") > 0) + (Stored("TotalCrystal") > 0);
    }
};

TEST_F(OwedRewardsTest, AChestCutShortPaysItsRemainingSlotsOnceAtHome) {
    ItemManager::AddEpicChest(1);
    Run("tap btnSpin\nwait 0.5\ntap btnTabChest\ntap btnOpenEpic\nwait 2.5");
    EXPECT_EQ(PrizesHeld(), 2);
    SpinController::Instance().Hide();
    // The first visit pays the three missing slots, 2 + 3 = 5; the second must add nothing.
    for (int visit = 0; visit < 2; ++visit) {
        Run("wait 0.3\nopen Home\nwait 2");
        EXPECT_EQ(PrizesHeld(), 5);
    }
}

TEST_F(OwedRewardsTest, ADamagedRecordPaysOnlyWhatMakesSense) {
    // A total of 300, not 1000, means that the 700 after the word is not paid.
    Run("set OwedByChest \"17 1 900 5 -3 1 2 -8 1 300 rubbish 1 700\"\nopen Home\nwait 2");
    Run("expect Gold 300\nexpect TotalCrystal 0\ntap btnClaimRewards");
}

}  // namespace
