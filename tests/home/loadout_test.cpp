/*
 * Opens the level map on a prepared profile, shows the booster or mission popup by calling it
 * directly, and checks what the choices cost and what is flown. Choices and the level travel
 * through static fields of ItemManager and GameManager, so those must be set before the popup that
 * reads them is shown. Several tests follow a choice on into the battle, the hangar or home, to
 * see that it is spent, kept or given back once.
 */
#include <gmock/gmock.h>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "home/boosters/ui_custom_item.h"
#include "home/missions/ui_level_special.h"
#include "support/game_test.h"

namespace {

class LoadoutTest : public GameTest {
protected:
    /// `seed` is driver commands that prepare the profile.
    void OpenMap(const std::string& seed, int vip = 0) {
        Run("set firstTutorialPass 1\n" + seed + "\nstart\nopen ChoseLevel\nwait 0.5");
        ItemManager::vip = vip;
    }

    void ShowBoosters(int level, bool isEndless = false) {
        // Show takes no level, so the level has to be in this static field first.
        GameManager::levelScene = level;
        UICustomItem::Instance().Show(isEndless);
        Run("wait 0.6");
    }

    void ShowMission(int number) {
        UILevelSpecial::Instance().Show(number);
        Run("wait 0.6");
    }
};

TEST_F(LoadoutTest, VipMakesABoosterFreeFromItsLevelButNeverThePowerUp) {
    OpenMap("", 8);
    ShowBoosters(1);
    Run("tap btnShield\nexpect no popup UIDialogBuyItem");
    EXPECT_TRUE(ItemManager::activeInvi);
    // No shield was in stock, so the active one came free and not from a count.
    EXPECT_EQ(ItemManager::numShield, 0);
    Run("tap btnSuper\nwait 0.6\nexpect text 2,000\ntap btnNo\nwait 0.6");
    ItemManager::vip = 12;
    Run("tap btnBullet\nexpect popup UIDialogBuyItem");
}

TEST_F(LoadoutTest, AVideoStandsInForMissingGold) {
    OpenMap("set Gold 4999");
    ShowBoosters(1);
    // The gold is still 4999 at the end: the video replaces the whole price, not just the missing
    // part.
    Run("ads ready\ntap btnHealth\nwait 0.6\ntap btnYes\nwait 1\nexpect text \"Watch Video\"\n"
        "tap Yes\nwait 8\nexpect Gold 4999");
    EXPECT_TRUE(ItemManager::life);
}

TEST_F(LoadoutTest, TheLastStartShipIsTakenAgainAndComesBackOnce) {
    OpenMap("set RecordItemStartShip 4\nset NumSpaceship5 2");
    ShowBoosters(1);
    EXPECT_EQ(ItemManager::startShip, 4);
    // Start ship 4 is stored under NumSpaceship5, as the field counts from zero and the key from
    // one. Showing the popup takes one of the two, the tap returns it, and closing must not return
    // it a second time.
    Run("expect NumSpaceship5 1\ntap btnSpaceship\nwait 0.6\nexpect NumSpaceship5 2\n"
        "back\nwait 0.6\nback\nwait 0.6\nexpect NumSpaceship5 2");
    EXPECT_EQ(ItemManager::startShip, 0);
}

TEST_F(LoadoutTest, AnOwnedShipIsCheaperToStartIn) {
    OpenMap("set SpaceShipNew9 1\nset Gold 4000");
    ShowBoosters(1);
    // The ship that is not owned costs 6,000, while owned ship 9 takes just the 4000 in the
    // wallet.
    Run("tap btnSpaceship\nwait 0.6\ntap btnSpaceship8\nwait 0.6\nexpect text 6,000\n"
        "tap btnNo\nwait 0.6\ntap btnSpaceship9\nwait 0.6\ntap btnYes\nwait 1\nexpect Gold 0");
    EXPECT_EQ(ItemManager::startShip, 8);
}

TEST_F(LoadoutTest, HarderDifficultiesNeedStarsAndTheOneBelow) {
    OpenMap("set Level 13\nset PassCampaign12 1");
    ShowBoosters(12);
    const std::string refused =
        "tap btnStart\nwait 0.6\nexpect popup DialogConfirm\nback\nwait 0.6\n";
    // The popup opens on difficulty 1, since one step up and two down end at 0. Both higher ones
    // are refused, and only the one already cleared may start.
    Run("expect text 30\n" + refused + "tap btnHarder\nexpect text 50\n" + refused +
        "tap btnEasier\ntap btnEasier\ntap btnStart\nuntil scene Level");
    EXPECT_EQ(GameManager::difficultLevelCampaign, 0);
}

TEST_F(LoadoutTest, TheBackKeyOnAStartingPopupKeepsTheChoices) {
    OpenMap("set NumBoom 1");
    ShowBoosters(1);
    // Back arrives after the start was accepted, so the bomb must be spent and remembered rather
    // than returned.
    Run("tap btnBomb\ntap btnStart\nback\nuntil scene Level\nexpect NumBoom 0\n"
        "expect RecordItemActiveBoom 1");
}

TEST_F(LoadoutTest, AMissionWithoutItsShipLeadsToTheHangarAndCostsNothing) {
    OpenMap("set Level 30\nset NumBoom 1");
    ShowMission(4);
    // The bomb was picked before the refusal, so a count of 1 means that it was given back.
    Run("tap btnBomb\ntap btnStart\nwait 0.6\ntap Yes\nuntil scene Upgrade\nexpect NumBoom 1");
}

TEST_F(LoadoutTest, ASkinMissionIsFlownInTheBestSkinOwned) {
    OpenMap("set Skin11 1\nset Skin13 1");
    ShowMission(1);
    Run("tap btnNextQuest\nexpect SkinActive1 3\ntap btnStart\nuntil scene Level\nwait 1");
    EXPECT_EQ(ItemManager::GetWornSkin(1), 3);
    // The win is recorded under the skin mission's own key; the ship mission with the same number
    // stays untouched.
    Run("outcome win\nwait 6\nexpect PassSkinSpecial1 1\nexpect PassLevelSpecial1 (absent)\n"
        "expect Gold 3000");
}

TEST_F(LoadoutTest, LeavingAMissionsReplayGoesHomeInTheWornSkins) {
    OpenMap("set Skin21 1\nset SkinActive2 1");
    ShowMission(1);
    Run("tap btnStart\nuntil scene Level\nwait 1");
    // The mission flies ship 2 without its worn skin, so the skin has to be restored on the way
    // home, even through the replay popup.
    EXPECT_EQ(ItemManager::GetWornSkin(2), 0);
    Run("outcome win\nwait 6\ntap btnClaimRewards\nwait 1\ntap btnReplay\nwait 0.6\n"
        "back\nuntil scene Home 5");
    EXPECT_EQ(ItemManager::GetWornSkin(2), 1);
}

TEST_F(LoadoutTest, OnlyTheButtonLeavesTheMapWhileAShipIsRecommended) {
    OpenMap("");
    ItemManager::shipRecommend = 4;
    Run("back\nwait 3\nexpect scene ChoseLevel\ntap btnBack\nuntil scene Home 5");
}

}  // namespace
