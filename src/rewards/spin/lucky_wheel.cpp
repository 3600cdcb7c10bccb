/*
 * Holds the prizes and weights of two wheels, picks a slot by weight and turns the wheel to rest.
 * A draw from 0 up to, but not including, TotalWeight goes into SlotFor, and DrawPrize then
 * settles what that slot pays.
 */
#include "rewards/spin/lucky_wheel.h"

#include "core/utilities/reward_rolls.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

using enum TypeRewardAll;

// Weights are relative. These add up to 322, so an even draw hits the first slot 10 times in 322.
const LuckyWheel LuckyWheel::NORMAL{
    .slots = {{
        {10, {CRYSTAL, 20}},
        {15, {ITEM_MISSILE, 1}},
        {6, {GOLD, 5000}, 10000},
        {12, {ITEM_LIFE, 1}},
        {12, {CRYSTAL, 30}},
        {20, {GOLD, 10000}, 15000},
        {30, {ITEM_POWER, 1}},
        {60, {ITEM_SUPER, 1}},
        {20, {ITEM_MISSILE, 1}},
        {60, {GOLD, 3500}, 7500},
        {15, {ITEM_SHIELD, 1}},
        {30, {ITEM_POWER, 1}},
        {12, {ITEM_SUPER, 1}},
        {20, {ITEM_SHIELD, 1}},
    }},
    .price = 2500,
    .reducedPrice = 2000,
};

// These weights add up to 349, and no slot has an upper bound, so every amount is fixed.
const LuckyWheel LuckyWheel::VIP{
    .slots = {{
        {12, Reward::StartShip(10)},
        {30, {ITEM_BOMB, 1}},
        {24, {GOLD, 5000}},
        {24, {ITEM_LIFE, 1}},
        {15, Reward::StartShip(9)},
        {12, {GOLD, 10000}},
        {30, Reward::StartShip(6)},
        {40, {ITEM_POWER, 3}},
        {24, Reward::StartShip(7)},
        {8, {CRYSTAL, 1}},
        {20, Reward::StartShip(8)},
        {30, {ITEM_SUPER, 2}},
        {40, {GOLD, 3000}},
        {40, {ITEM_SHIELD, 1}},
    }},
    .price = 5000,
    .reducedPrice = 4000,
};

// An `upTo` of 0 marks a fixed amount. Otherwise each call rolls afresh, so the result has to be
// kept, not asked for twice.
Reward WheelSlot::DrawPrize() const {
    return upTo > 0 ? Reward{prize.kind, RewardRolls::Int(RewardRoll::Spin, prize.amount, upTo + 1)}
                    : prize;
}

int LuckyWheel::TotalWeight() const {
    int total = 0;
    for (const WheelSlot& slot : slots) {
        total += slot.weight;
    }
    return total;
}

// Slots count from 1. On NORMAL a draw of 12 passes slot 1, leaving 2, which is under 15 and so
// gives slot 2. A draw past the total ends on the last slot.
int LuckyWheel::SlotFor(int draw) const {
    int slot = 1;
    for (; slot < SLOT_COUNT && draw >= slots[slot - 1].weight; ++slot) {
        draw -= slots[slot - 1].weight;
    }
    return slot;
}

void SpinWheel(SceneObject& wheel, float landingAngle, Component& owner, Action onStopped) {
    constexpr float TURN_SECONDS = 5;
    constexpr float FULL_TURN = 360;
    // Unwound first, or the next turn would start next to where it ends.
    wheel.SetLocalAngle(Repeat(wheel.LocalAngle(), FULL_TURN));
    const auto turns = static_cast<float>(Random::Int(4, 6));
    // Taking off whole turns leaves the resting angle as asked: 90 with 4 turns runs to -1350.
    Tween::Rotate(wheel, landingAngle - FULL_TURN * turns, TURN_SECONDS)
        .SetEase(Ease::OutSine)
        .OnComplete(owner, std::move(onStopped));
}
