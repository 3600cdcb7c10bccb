/*
 * Plays the hangar through text commands for the test driver, then compares the saved counters
 * with what each tap should have cost. A seed is written into the profile before the game starts
 * and the Upgrade screen opens, so the screen is built on the prepared state. Values without a
 * seed command here, such as pieces, tickets and wings, are set directly in the stock. Prices
 * appear only as the difference between the seeded and the expected amounts, so a price change
 * means editing both.
 */
#include <gmock/gmock.h>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "engine/ui/text.h"
#include "home/hangar/check_noti_upgrade.h"
#include "home/hangar/convert_crystal.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/upgrade_wp.h"
#include "kit/buttons.h"
#include "shop/wallet/gold_inapp.h"
#include "support/game_test.h"

namespace {

class HangarTest : public GameTest {
protected:
    /// `seed` is driver commands that prepare the profile.
    void Open(const std::string& seed) {
        // An empty seed leaves a blank line in the script, which the driver has to accept.
        Run("set firstTutorialPass 1\n" + seed + "\nstart\nopen Upgrade\nwait 0.5");
    }
};

// One tap on the Upgrade screen. The name becomes the test's suffix, so it must be unique and hold
// only letters, digits or underscores.
struct StepCase {
    std::string name;
    std::string seed;
    std::string button;
    /// Driver commands that must hold after the tap.
    std::string outcome;
};

class HangarStepTest : public HangarTest, public testing::WithParamInterface<StepCase> {};

TEST_P(HangarStepTest, ChargesItsCurrencyOrNothing) {
    Open(GetParam().seed);
    Run("tap " + GetParam().button + "\nwait 0.6\n" + GetParam().outcome);
}

// The first two rows bracket a price: 1000 gold buys the first power step and 999 buys nothing. In
// CrystalPower the eighth step takes 20 of 21 crystals. NegativeLevel goes from -5 to 1, not to
// -4, so a level below zero has to count as zero.
INSTANTIATE_TEST_SUITE_P(
    Steps, HangarStepTest,
    testing::Values(StepCase{"ExactGold", "set Gold 1000", "upgradePower",
                             "expect Gold 0\nexpect PowerUpShip1 1"},
                    StepCase{"ShortOfGold", "set Gold 999", "upgradePower",
                             "expect Gold 999\nexpect popup DialogConfirm"},
                    StepCase{"AtTheRequirement", "set Gold 90000\nset Level 6\nset LimitPower1 1",
                             "upgradeLimit", "expect Gold 90000\nexpect LimitPower1 1"},
                    StepCase{"CrystalPower",
                             "set Level 29\nset PowerUpShip1 7\nset TotalCrystal 21",
                             "upgradePower", "expect TotalCrystal 1\nexpect PowerUpShip1 8"},
                    StepCase{"NegativeLevel", "set Gold 1000\nset PowerUpShip1 -5", "upgradePower",
                             "expect PowerUpShip1 1"}),
    [](const auto& each) { return each.param.name; });

// The second tap comes 1 second after the first and is ignored; the third, at 2.1 seconds, counts.
// Two steps cost 1000 + 3000, so 46000 gold also shows that the ignored tap was free.
TEST_F(HangarTest, ASecondTapDuringTheEffectBuysNothing) {
    Open("set Level 30\nset Gold 50000");
    Run("tap upgradePower\nwait 1\ntap upgradePower\nexpect PowerUpShip1 1\n"
        "wait 1.1\ntap upgradePower\nexpect PowerUpShip1 2\nexpect Gold 46000");
}

TEST_F(HangarTest, TheLastShipsAreBoughtWithCrystalsAndPieces) {
    // 52 pieces are 50 for ship 10 and 2 for its first power step, which is why none remain at the
    // end.
    Stock::PIECES.Set(52);
    Open("set Level 63\nset TotalCrystal 300\nset SpaceShip8 1");
    EXPECT_EQ(IconPickUpgrade::Instance().index, 8);
    Run("tap next\ntap unlock\nexpect SpaceShipNew9 1\nexpect TotalCrystal 0\n"
        "tap next\nwait 0.1\nexpect text 52/50\ntap unlock\nexpect SpaceShip10 1\n"
        "wait 0.1\ntap upgradePower\nexpect PowerUpShip10 1\nexpect layout");
    EXPECT_EQ(ItemManager::GetPiece(), 0);
}

TEST_F(HangarTest, AShipWhoseRentEndsIsForSaleAgainWithoutItsBorrowedLevels) {
    Open("set Level 30\nset Gold 14000\nset SpaceShip4 1\nset PowerUpShip4 7\nset LimitPower4 3");
    // The rent ends while the screen is open, so the screen has to notice the cleared values by
    // itself. The limit step then reads 1 rather than 4, and the 14000 gold covers exactly the
    // purchase and that step.
    Run("set SpaceShip4 0\nset PowerUpShip4 0\nset LimitPower4 0\nwait 0.1\n"
        "tap unlock\nwait 0.1\ntap upgradeLimit\nexpect LimitPower4 1\nexpect Gold 0");
}

TEST_F(HangarTest, TheWingButtonCyclesThroughOwnedWingsOnly) {
    ItemManager::SetSuperWing(3, 1);
    Open("");
    // Only wing 3 was granted, yet the cycle also visits 1, so wing 1 counts as owned from the
    // beginning.
    for (const int expected : {3, 1, 3}) {
        Run("tap btnWing");
        EXPECT_EQ(ItemManager::GetSuperWingUsing(), expected);
    }
}

TEST_F(HangarTest, ATriedSkinIsStillForSale) {
    // Open would run start and open in one script, with no point in between at which to set the
    // ship and skin on trial.
    Run("set firstTutorialPass 1\nset TotalCrystal 20\nstart");
    ItemManager::shipTryNow = 1;
    ItemManager::skinTryNow = 2;
    Run("open Upgrade\nwait 0.5\ntap btnBuy\nexpect Skin12 1\nexpect TotalCrystal 0");
    // Skin12 is skin 2 of ship 1. Buying it does not put it on.
    EXPECT_EQ(Hangar::SKIN_WORN[1].Get(), 0);
}

TEST_F(HangarTest, AMiniShipTakesNothingUnlessBothPricesAreMet) {
    Stock::MINI_SHIP_TICKETS.Set(10);
    Stock::PIECES.Set(11);
    Open("set Gold 1999");
    // With 1999 gold the ticket unlock is refused whole. The piece unlock takes 10 of 11 pieces,
    // and the ticket upgrade takes 1000 gold and one ticket. The last upgrade finds 999 gold and
    // one piece, and must leave both the level and the piece as they were.
    Run("tap tabMiniShip\ntap btnUnlockTicket\nwait 0.5\nback\nwait 0.5\nexpect Gold 1999\n"
        "tap btnUnlockPiece\nexpect MiniShip1 1\ntap btnUpgradeTicket\nexpect Gold 999\n"
        "tap btnUpgradePiece\nexpect PowerMiniShip1 1\nexpect layout");
    EXPECT_EQ(ItemManager::GetTicketMiniship(), 9);
    EXPECT_EQ(ItemManager::GetPiece(), 1);
}

TEST_F(HangarTest, ANewShipIsAnnouncedUntilItHasBeenLookedAt) {
    Open("set Level 5\nset Gold 10000");
    EXPECT_TRUE(CheckNotiUpgrade::CheckNotiUnlock());
    // Looking at the ship is enough to silence the unlock notice; the upgrade notice is separate
    // and stays.
    Run("tap spaceship4");
    EXPECT_FALSE(CheckNotiUpgrade::CheckNotiUnlock());
    EXPECT_TRUE(CheckNotiUpgrade::CheckNotiUpgradeLv());
}

// A step that waits for a level must not look as ready as one that can be bought.
TEST_F(HangarTest, AStepThatIsNotOpenLooksLockedUntilItsLevelIsCleared) {
    Open("set Gold 5000\nset Level 1");
    // The lock icon and the locked sprite must agree, so a button showing just one of them fails
    // here whatever the caller expects. A button without a "lock" child counts as showing no lock.
    const auto looksLocked = [](const Ref<UpgradeWP>& step) {
        const Button& button = step->Object().Require<Button>();
        const SceneObject* lock = step->Object().Find("lock");
        const bool showsLock = lock && lock->IsActiveSelf();
        EXPECT_EQ(showsLock, Kit::FaceOf(button).sprite == Sprite("ui/button_locked"));
        return showsLock;
    };
    IconPickUpgrade& screen = IconPickUpgrade::Instance();
    EXPECT_TRUE(looksLocked(screen.upgradeLimit.front()));
    EXPECT_FALSE(looksLocked(screen.upgradePower.front()));
    Run("set Level 2\nback\nwait 1\nopen Upgrade\nwait 0.5");
    // The screen was closed and opened again, so the instance is fetched anew instead of using the
    // earlier reference.
    EXPECT_FALSE(looksLocked(IconPickUpgrade::Instance().upgradeLimit.front()));
}

TEST_F(HangarTest, ConvertedCrystalsLeaveTheWalletToo) {
    Open("set TotalCrystal 10\nset SpaceShip8 1");
    SceneObject& counter = SceneObject::Create("counter");
    counter.SetActive(false);
    auto& converter = counter.Add<ConvertCrystal>();
    converter.index = 10;
    converter.txtCoutCrystal = counter.Add<Text>();
    converter.OnPointerUp();
    // If even one crystal cannot be paid, all 10 have left the wallet.
    EXPECT_FALSE(GoldInapp::Instance().CheckCrystal(1));
}

}  // namespace
