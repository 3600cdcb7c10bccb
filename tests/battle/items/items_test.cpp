/*
 * Runs a level whose single wave stays until it is cleared, so that boosters, pickups and drops
 * can be tried without the battle ending. Some tests work through the driver, with taps and hits,
 * others spawn pickups right on the ship. The drop tests call the random choosers many times and
 * compare the counts with a tolerance. The last one needs no battle at all.
 */
#include <fmt/format.h>

#include <limits>
#include <map>
#include <sstream>

#include "battle/items/bonus_controller.h"
#include "battle/items/bonus_mini_controller.h"
#include "battle/items/random_bonus_manager.h"
#include "battle/staged_battle.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/hangar.h"
#include "core/scenes/game_context.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"

class Items : public StagedBattle {
protected:
    // The level file has to exist before the battle opens. AwaitWave throws if no wave starts, so
    // a test never goes on without a running battle.
    void Begin() {
        WriteLevel(5, 1);
        Run("start\nbattle campaign 5");
        AwaitWave();
    }

    static Vector2 ShipPosition() { return Battle().player->Position(); }

    /// Where the driver would tap the named button, in pixels.
    Vector2 PixelOf(std::string_view name) {
        std::istringstream lines(Run("buttons"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string each;
            Vector2 pixel;
            // A line that is not a name followed by two numbers is skipped. If the name is not
            // found, the test is marked as failed but carries on with a default position.
            if (words >> each >> pixel.x >> pixel.y && each == name) {
                return pixel;
            }
        }
        ADD_FAILURE() << name << " is not on screen";
        return {};
    }
};

TEST_F(Items, TheShieldIsOfferedInSlowMotionAndLastsAsItsCardSays) {
    Run("set CardSheildTime 2\nbooster shield\nbooster bomb");
    Begin();
    // The 50% label must appear between 6.5 and 7.5 seconds after the press, and the shield must
    // still hold 6.5 seconds later. One more second has to end it, which brackets both its half
    // and its whole duration.
    Run("tap 360 1200\ntap objInvisiable\npress 360 1200\nwait 6.5\nuntil text 50% 1\nwait 6.5");
    EXPECT_TRUE(ItemManager::isInvi);
    // The ship has no spare life, so a hit that reached it would end the run.
    Run("hit\nexpect state Playing");
    Wait(1);
    EXPECT_FALSE(ItemManager::isInvi || ItemManager::activeInvi);
    EXPECT_EQ(Time::Scale(), 1);

    Run("release\ntap objBoom\npress 360 1200\nwait 1");
    EXPECT_TRUE(ItemManager::isInvi);
    // The bomb protects the ship as well, but for a shorter time: the hit after 1 second is
    // absorbed, and 1.5 seconds later the protection is gone. The count of 2 covers the shield and
    // the bomb.
    Run("hit\nexpect state Playing\nwait 1.5\nexpect coutBoosterUse 2");
    EXPECT_FALSE(ItemManager::isInvi || ItemManager::activeBoom);
    // The same hit now ends the run, which shows that the earlier ones were really blocked.
    Run("hit\nexpect state GameOver");
}

// A real click takes several steps and the hand wobbles; a slow one outlasts the steering's grace.
TEST_F(Items, ABombClickThatLingersAndWobblesStillFiresAndDoesNotSteer) {
    Run("booster bomb\nbooster shield");
    Begin();
    Run("tap 360 1200\nwait 0.3");
    const Vector2 bomb = PixelOf("objBoom");
    const Vector2 ship = ShipPosition();
    // The press is held for 0.8 seconds and drifts by 12 and 6 pixels. The ship must not move at
    // all meanwhile, hence the exact comparison.
    Run(fmt::format("press {} {}\nwait 0.7\nmove {} {}\nwait 0.1", bomb.x, bomb.y, bomb.x + 12,
                    bomb.y - 6));
    EXPECT_EQ(ShipPosition(), ship);
    Run("release\nwait 0.1");
    EXPECT_TRUE(ItemManager::isInvi);
    EXPECT_FALSE(ItemManager::activeBoom);
}

TEST_F(Items, MiniShipsFillTheSlotsThenReplaceTheWeakerOrTakeTurns) {
    Begin();
    // Each row is a pickup and the slots expected after it, 0 being empty; the rows build on one
    // another. 5 goes left and 4 right, and a second 4 leaves the pair unchanged. Then 7 takes the
    // left slot from 5, 6 takes the right one from 4, and 1 takes the left one from 7 although it
    // is lower.
    const struct {
        int taken, left, right;
    } pickups[] = {{5, 5, 0}, {4, 5, 4}, {4, 5, 4}, {7, 7, 4}, {6, 7, 6}, {1, 1, 6}, {1, 1, 6}};
    for (const auto& [taken, left, right] : pickups) {
        // The table counts mini ships from 1 and SetType from 0, so a 5 is passed as 4.
        PoolUtils::Spawn<BonusMiniController>("BonusMini", ShipPosition())->SetType(taken - 1);
        Step(3);
        EXPECT_EQ(std::pair(Battle().miniLeft, Battle().miniRight), std::pair(left, right));
        for (int mini = 1; mini <= 7; ++mini) {
            // An empty slot holds 0, which matches no ship because the loop starts at 1.
            EXPECT_EQ(Player::Instance()->miniShip[mini - 1]->IsActiveSelf(),
                      mini == left || mini == right);
        }
    }
}

TEST_F(Items, AQuestItemCountsOnceAndJumpsAgainWhenReused) {
    Begin();
    const Ref<SceneObject> item = PoolUtils::Spawn("BonusQuest", ShipPosition());
    Wait(2);
    EXPECT_EQ(ItemManager::GetItemWeekyQuest(), 1);

    // The pool must hand back the very object that was collected; otherwise the velocity checks
    // would say nothing about reuse.
    ASSERT_EQ(PoolUtils::Spawn("BonusQuest", {3, 3}), item.Get());
    EXPECT_GT(item->Require<Body>().velocity.y, 0);
    EXPECT_LE(item->Require<Body>().velocity.x, 0);
}

TEST_F(Items, AShipAtItsLimitGetsOnlyTheTimedDrop) {
    Begin();
    // Resetting the time to now keeps the timed ship drop from falling due during the draws.
    GameContext::Instance().lastSpawShipTime = Time::RealNow();
    int powerUps = 0;
    for (int kill = 0; kill < 1000; ++kill) {
        powerUps += BonusController::GetRandomType(0, 8, 20) == BonusController::POWER_UP_DROP;
        EXPECT_EQ(BonusController::GetRandomTypeForStone(0, 9, 20), BonusController::NO_DROP);
    }
    // The expected share is 40%. The standard deviation for 1,000 draws is about 15, so a
    // tolerance of 60 makes a chance failure very rare.
    EXPECT_NEAR(powerUps, 400, 60);
    // With 0 instead of 20 as the last argument a ship comes at once, although the time was only
    // just reset.
    const int ship = BonusController::GetRandomType(0, 9, 0);
    EXPECT_TRUE(ship == 1 || ship == 2);
}

TEST_F(Items, AStoredLimitBeyondTheLastUpgradeCountsAsTheLast) {
    Begin();
    // The stored limit is far out of range. Power-ups must still drop at 11 and stones must give
    // nothing at 12, as if the last upgrade had been stored.
    Hangar::LIMIT[1].Set(std::numeric_limits<int>::max());
    GameContext::Instance().lastSpawShipTime = Time::RealNow();
    int powerUps = 0;
    for (int kill = 0; kill < 100; ++kill) {
        powerUps += BonusController::GetRandomType(0, 11, 20) == BonusController::POWER_UP_DROP;
        EXPECT_EQ(BonusController::GetRandomTypeForStone(0, 12, 20), BonusController::NO_DROP);
    }
    EXPECT_GT(powerUps, 0);
}

TEST(RandomShip, IsOneOfTheOtherOwnedShips) {
    std::map<int, int> draws;
    for (int draw = 0; draw < 900; ++draw) {
        // The flags are set for ships 1, 2, 3 and 5, counted from 1. Ship 5 is the one passed in,
        // which leaves three to draw from, about 300 times each in 900 draws.
        ++draws[RandomBonusManager({1, 1, 1, 0, 1, 0, 0, 0, 0, 0}).GetRandomShip(5)];
    }
    // Checked before the loop, because reading draws[ship] would add an entry for a ship that was
    // never drawn.
    EXPECT_EQ(draws.size(), 3);
    for (const int ship : {1, 2, 3}) {
        EXPECT_NEAR(draws[ship], 300, 60);
    }
}
