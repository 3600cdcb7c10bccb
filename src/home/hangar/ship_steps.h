// The steps by which a ship is unlocked and upgraded: what each needs, what it costs, and the
// paying. The hangar's buttons and every notice dot ask here, so they cannot disagree.
#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "shop/wallet/wallet_reasons.h"

enum class Currency { Gold, Crystals, Pieces };

struct ShipStep {
    static constexpr int MAX_POWER = 10;
    static constexpr int MAX_LIMIT = 3;
    /// Ships below this one are owned from the start.
    static constexpr int FIRST_LOCKED_SHIP = 4;
    static constexpr int LEGEND_SHIP = 10;

    static ShipStep Unlock(int ship);
    /// The step up from a level; none at the top.
    static std::optional<ShipStep> Power(int ship, int power);
    static std::optional<ShipStep> Limit(int ship, int limit);

    /// The stored levels, held to their ranges.
    static int PowerOf(int ship);
    static int LimitOf(int ship);
    static bool CanUpgrade(int ship);

    /// The campaign is past the requirement.
    bool IsOpen() const;
    bool IsAffordable() const;
    bool CanBeTaken() const { return IsOpen() && IsAffordable(); }
    /// Takes the price, or tells the player what is lacking and takes nothing.
    bool Pay(SpendGold goldReason, SpendCrystal crystalReason) const;

    int requirement = 0;
    int price = 0;
    Currency currency = Currency::Gold;
};

/// Starts the battle in which a ship, skin or mini ship is tried out.
void StartTrial(int ship);
