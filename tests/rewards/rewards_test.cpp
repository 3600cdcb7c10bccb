/*
 * Checks the wheels, awards, boss chests, event clock and gift codes, mostly by playing them from
 * Home through the RewardsTest fixture. Pure rules, such as the wheel weights and the ship wheel's
 * winning angles, are called directly and counted over many draws. Tests share static state such
 * as GAMESTATE::eventInfo and the UIRewardAll instance, and an open reward panel has to be claimed
 * before play goes on.
 */
#include <map>
#include <string>
#include <tuple>

#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/awards/handle_award.h"
#include "rewards/chests/ui_reward_boss.h"
#include "rewards/events/event_info.h"
#include "rewards/events/manager.h"
#include "rewards/events/time_event.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/rewards_test.h"
#include "rewards/spin/lucky_wheel.h"
#include "rewards/spin/spin_controller.h"
#include "rewards/spin/spin_new_space_ship.h"

namespace {

TEST(LuckyWheel, SlotsComeUpByTheirWeights) {
    EXPECT_EQ(LuckyWheel::NORMAL.TotalWeight(), 322);
    EXPECT_EQ(LuckyWheel::VIP.TotalWeight(), 349);
    // A draw is matched against the running sum of the weights. Draw 9 is the last of slot 1 and
    // 10 the first of slot 2; likewise 245 begins slot 11.
    for (const auto& [draw, slot] : std::map<int, int>{{9, 1}, {10, 2}, {244, 10}, {245, 11}}) {
        EXPECT_EQ(LuckyWheel::NORMAL.SlotFor(draw), slot);
    }
    RandomSource random(7);
    for (const LuckyWheel& wheel : {LuckyWheel::NORMAL, LuckyWheel::VIP}) {
        std::map<int, int> hits;
        // With a thousand spins per unit of weight, hits divided by 1000 should come close to the
        // weight itself: a slot of weight 10 expects about 10,000 hits. The fixed seed keeps the
        // outcome the same on each run.
        for (int spin = 0; spin < wheel.TotalWeight() * 1000; ++spin) {
            ++hits[wheel.SlotFor(random.Int(0, wheel.TotalWeight()))];
        }
        for (const auto& [slot, count] : hits) {
            // Slots are numbered from 1 but stored from 0.
            EXPECT_NEAR(count / 1000.0, wheel.slots.at(slot - 1).weight, 0.8);
        }
    }
}

TEST_F(RewardsTest, ThePointerStopsOnThePrizeThatIsPaid) {
    Run("set NumSpin 30\ntap btnSpin\nwait 0.5");
    SpinController& popup = SpinController::Instance();
    for (int turn = 0; turn < 30; ++turn) {
        // The back press falls in the middle of the turn. It must neither close the popup nor stop
        // the wheel from paying.
        Run("tap btnStoredSpin\nwait 1\nback\nwait 5.5");
        const Image* highest = nullptr;
        for (SceneObject* slot : popup.bgSpinNormal->Children()) {
            const Image& prize = slot->Find("prize")->Require<Image>();
            // The pointer is at the top, so the prize with the greatest y is the one it points at.
            // That prize must also stand upright.
            if (!highest || prize.Object().Position().y > highest->Object().Position().y) {
                highest = &prize;
            }
        }
        EXPECT_NEAR(DeltaAngle(highest->Object().Angle(), 0), 0, 0.1);
        EXPECT_EQ(highest->sprite, UIRewardAll::instance->itemReward[0]->imgItem->sprite);
        Run("tap btnClaimRewards");
    }
    Run("expect NumSpin 0\nexpect timesRollLuckySpin 30");
}

TEST_F(RewardsTest, TheShipWheelWinsByTheCrystalsHeld) {
    for (const auto& [crystals, degrees] : std::map<int, int>{{49, 0}, {50, 9}, {900, 90}}) {
        int winning = 0;
        for (int angle = 0; angle < 360; ++angle) {
            // Counts the winning degrees of a full circle: 9 of 360 is a chance of 2.5 percent
            // with 50 crystals, and 90 of 360 is 25 percent with 900.
            winning += SpinNewSpaceShip::Land(angle, crystals).wins ? 1 : 0;
        }
        EXPECT_EQ(winning, degrees) << crystals;
    }
    Run("set TotalCrystal 500\nset CoutSpinS8 60\nopen ShipWheel\nwait 1");
    while (!Hangar::Owned(8).Get()) {
        Run("tap btnTurn\nwait 5.5\ntap btnOk");
    }
    Run("tap btnTurn\nuntil text \"You own Pirate King already!\"");
}

TEST_F(RewardsTest, AShipWonIsKeptByAPlayerWhoLeavesMidTurn) {
    Run("set TotalCrystal 500\nset CoutSpinS8 60");
    // The second condition ends the loop when CoutSpinS8 runs out, so a ship that is never kept
    // fails the check below instead of looping for ever.
    while (!Hangar::Owned(8).Get() && Stored("CoutSpinS8") > 0) {
        // A turn is given 5.5 seconds in the test above; here the player leaves after one.
        Run("open ShipWheel\nwait 1\ntap btnTurn\nwait 1\nback\nuntil scene Home");
    }
    EXPECT_TRUE(Hangar::Owned(8).Get());
}

TEST_F(RewardsTest, AnAwardsLevelOutlastsTheNextSaveAndRubbishIsIgnored) {
    Progress::STARS[1].Set(3);
    // The level of 900 must arrive as 140, and neither the word in place of a number nor the JSON
    // that does not parse may stop the coins from being paid.
    HandleAward::Handle({"Thanks",
                         R"({"coin": 5000, "DanB": "many", "SungLaser": 7, "level": 900})",
                         R"({"Data": 99})", "{broken"});
    // Runs between the award and the checks, so the level has to survive it.
    AchivermentManager::UpdateData();
    Run("open Gift\nwait 1\nexpect layout\nexpect Level 140\nexpect PassCampaign1 3");
    Run("expect Gold 5000\nexpect SpaceShip5 1\ntap btnOk\nuntil scene Home");
}

TEST_F(RewardsTest, TheEighteenthBossChestIsClaimedUnderItsOwnKey) {
    UIRewardBoss& chest = UIRewardBoss::Build(*Scenes::Find("Canvas"));
    chest.CheckRewardBoss(1000, 0);
    // Run throws when a command fails, so this passes if the chest with a count of 0 cannot be
    // claimed.
    EXPECT_THROW(Run("tap btnClaimReward\nexpect ClaimChestBoss1000 1"), std::exception);
    chest.CheckRewardBoss(1000, 1);
    Run("tap btnClaimReward\nexpect ClaimChestBoss1000 1\nexpect TotalCrystal 3");
}

TEST_F(RewardsTest, ABossChestShowsItsAmountUngroupedWithTheTwoExceptionsToItsSign) {
    UIRewardBoss& chest = UIRewardBoss::Build(*Scenes::Find("Canvas"));
    using enum TypeRewardBoss;
    // Chests 16 and 20 are the two without an x before the amount. The same chest object serves
    // all cases, so each call has to rewrite its label.
    const std::tuple<int, TypeRewardBoss, std::string> cases[] = {
        {16, GOLD, "5000"}, {19, GOLD, "x6000"}, {20, NORMAL, "2"}, {1000, CRYSTAL, "x3"}};
    for (const auto& [index, type, text] : cases) {
        chest.CheckRewardBoss(index, 1);
        // The values of the type begin at 1 and the labels at 0.
        EXPECT_EQ(chest.amounts[static_cast<int>(type) - 1]->GetText(), text) << index;
    }
}

TEST_F(RewardsTest, TheEventClockWaitsForARecordAndItsGiftPaysOnce) {
    // With no event record yet, the event level must not be reset.
    Run("set LeveleventE 7\nwait 2\nexpect LeveleventE 7");
    const DateTime begin = Clock::UtcNow().AddSeconds(90);
    GAMESTATE::eventInfo = {1, begin.ToEpochMilliseconds(),
                            begin.AddMinutes(2).ToEpochMilliseconds(), true};
    Run("wait 0.1");
    EXPECT_EQ(TimeEvent::status, TimeEvent::Status::Coming);
    // About 62 seconds have passed, short of the 90 to begin, and the status is expected to be
    // Running already.
    Run("wait 62\nexpect text 00:01");
    EXPECT_EQ(TimeEvent::status, TimeEvent::Status::Running);
    // By now some 222 seconds have passed, beyond the end at 90 + 120 = 210.
    Run("wait 160\nexpect text 23:59\nexpect text \"1 days\"");

    GAMESTATE::CheckClamGive = 1;
    GAMESTATE::rank = 1;
    Run("tap btnEvent\nuntil scene Event\nwait 0.5\nexpect layout\ntap btnClaimGift");
    // A second claim that goes past the button; the totals below must stay those of one gift.
    Manager::Instance().ClamGiveEvent();
    Run("expect Gold 100000\nexpect TotalCrystal 100");
}

TEST_F(RewardsTest, AWrongGiftCodeShowsTheErrorAndLetsThePlayerOut) {
    Run("open UIDialogGiftCode\ntap _InputFiled\ntype WRONG\ntap btnConfirm");
    Run("expect text \"not valid\"\ntap btnConfirm\nwait 0.5");
    EXPECT_EQ(Run("popups"), "");
}

}  // namespace

namespace {

// The icons that fly over a won match's result are only a flourish: the result's buttons answer
// at once. A reveal that ends in a list still takes the first tap, to skip to the list.
TEST_F(RewardsTest, IconsThatOnlyFlyLetTapsThroughAndARevealTakesThem) {
    UIRewardAll::instance->ShowOnlyAnim(TypeRewardAll::GOLD);
    Run("wait 0.2\ntap btnLeaderboard\nuntil scene LeaderBoard 5");
    Run("open Home\nuntil scene Home\nwait 0.5");
    // Tapped after the same 0.2 seconds as above, so only the kind of reveal differs.
    UIRewardAll::instance->ShowGold(500);
    Run("wait 0.2\ntap 360 640\nwait 0.2\nexpect scene Home");
    EXPECT_TRUE(UIRewardAll::instance->uiRewardResult->IsActiveSelf());
    Run("tap btnClaimRewards\nwait 0.2\ntap btnLeaderboard\nuntil scene LeaderBoard 5");
}

}  // namespace
