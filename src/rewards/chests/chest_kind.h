// The two kinds of chest: what they cost, what their slots can hold, and when the next one may be
// opened. Cooldowns run on the trusted clock and outlast a restart.
#pragma once

#include <array>

#include "core/profile/stored.h"
#include "rewards/panel/reward.h"

enum class TypeChest { NormalChest = 0, EpicChest = 1 };

struct ChestKind {
    static constexpr int MOST_SLOTS = 5;
    /// By slot: five prizes, equally likely. A normal chest has only the first slots.
    static const std::array<std::array<Reward, 5>, MOST_SLOTS> SLOT_PRIZES;

    static const ChestKind& Of(TypeChest type);
    static bool CanOpenAny();

    TypeRewardAll reward;
    int slotCount;
    int crystalPrice;
    StoredCode stock;
    StoredDate cooldownEnd;

    /// Zero or less once the cooldown is over.
    TimeSpan TimeLeft() const;
    bool CanOpen() const;
    /// Takes one from the stock and starts the cooldown.
    void Use() const;
};
