/*
 * Checks that reward draws can be fixed in advance, one queue for each kind of roll, without
 * shifting the random numbers that follow.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/utilities/reward_rolls.h"
#include "engine/math/random.h"

namespace {

TEST(RewardRollsTest, ChosenValuesComeInTurnAndLeaveTheRestOfTheRunAlone) {
    Random::Seed(7);
    // A braced list is evaluated from left to right, so these are the first three draws of the
    // seed in order.
    const int untouched[] = {Random::Int(0, 100), Random::Int(0, 100), Random::Int(0, 100)};

    Random::Seed(7);
    RewardRolls::Choose(RewardRoll::Drop, 29);
    RewardRolls::Choose(RewardRoll::Drop, 99);
    // Each kind keeps its own; a chest's choice is not a drop's.
    RewardRolls::Choose(RewardRoll::Chest, 1);
    EXPECT_EQ(RewardRolls::Int(RewardRoll::Drop, 0, 100), 29);
    EXPECT_EQ(RewardRolls::Int(RewardRoll::Drop, 0, 100), 99);
    // Each chosen value still used up a random draw; otherwise this would be untouched[0].
    EXPECT_EQ(RewardRolls::Int(RewardRoll::Drop, 0, 100), untouched[2]);
    EXPECT_EQ(RewardRolls::Int(RewardRoll::Chest, 0, 3), 1);
}

TEST(RewardRollsTest, AChoiceOutsideTheDrawIsRefusedWhereItIsDrawn) {
    RewardRolls::Choose(RewardRoll::Spin, 360);
    EXPECT_THROW(RewardRolls::Int(RewardRoll::Spin, 0, 360), std::out_of_range);
    RewardRolls::Choose(RewardRoll::Chest, -1);
    EXPECT_THROW(RewardRolls::Int(RewardRoll::Chest, 0, 5), std::out_of_range);
    // The refused 360 was used up by the throw, so this draw is an ordinary one.
    EXPECT_NO_THROW(RewardRolls::Int(RewardRoll::Spin, 0, 360));
}

}  // namespace
