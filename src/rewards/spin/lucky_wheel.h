// The two lucky wheels: what each of their slots pays, and how often it comes up. The faces, the
// help and the turn itself all read this one table, so the picture always matches the prize.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

struct WheelSlot {
    int weight = 0;
    Reward prize;
    /// Above 0, the amount is drawn from the prize's up to this.
    int upTo = 0;

    Reward DrawPrize() const;
};

struct LuckyWheel {
    static constexpr int SLOT_COUNT = 14;
    static constexpr float SLOT_DEGREES = 25.714f;

    static const LuckyWheel NORMAL;
    static const LuckyWheel VIP;

    /// Clockwise from the top.
    std::array<WheelSlot, SLOT_COUNT> slots;
    int price = 0;
    int reducedPrice = 0;

    int TotalWeight() const;
    /// The slot, from 1, for a draw from 0 to below the total weight.
    int SlotFor(int draw) const;
};

/// Turns a wheel four or five times round and slows it onto an angle.
void SpinWheel(SceneObject& wheel, float landingAngle, Component& owner, Action onStopped);
