// Sums up the strength of the player's fleet in one number, and sorts that number into a league.
// It has no state: everything is read from the profile. Ships and mini ships count from 0 here.
#pragma once

#include <span>
#include <vector>

#include "core/inventory/inventory_types.h"

class CombatPowerManager {
public:
    static int CalculateTotalCP();

    /// A ship that is not owned counts as much as a plain first ship.
    static std::vector<float> CalculateAllShipCP();
    static float CalculateShipCP(int shipIndex, int ownedSkin1Index, int ownedSkin2Index,
                                 int ownedSkin3Index);
    static int GetMaxUpgrade(int shipIndex);
    /// For each ship, 1 if it has that skin.
    static std::vector<int> GetOwnedSkins(int skin);

    static std::vector<float> CalculateAllMiniShipCP();
    static float CalculateMiniShipCP(int miniShipIndex);
    static int GetMaxUpgradeMini(int miniShipIndex);

    static std::vector<float> CalculateAllCardCP();
    static float TotalAllCardCP();
    static float GetWingCP();

    static float GetMaxShipCP(std::span<const float> listShipCP);
    static float SumAverageAllCP(std::span<const float> listShipCPs);
    /// The plain sum, despite the name.
    static float SumAverageAllMiniCP(std::span<const float> listShipCPs);

    /// The league from 1, given each league's upper bound. No bounds means the built-in four.
    static int GetPvPRangeByCombat(std::span<const float> CPRanges = {});
    /// The five bands of opponents within a league, best match first. Empty for a league that the
    /// bounds do not have.
    static std::vector<int> GetDevideCPRange(std::span<const float> CPRanges, int range);
};
