/*
 * Turns the profile into one power figure and that figure into a league and a list of opponent
 * bands. `CalculateTotalCP` adds up ships, cards, mini ships and the wing, each from a base table
 * and the stored upgrades. `GetPvPRangeByCombat` and `GetDevideCPRange` each work the total out
 * anew and compare it with the same league bounds. Tables and parameters count ships from 0 while
 * the profile counts from 1, hence the `+ 1` in the lookups.
 */
#include "core/power/combat_power_manager.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/inventory/run_state.h"
#include "core/profile/hangar.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace {

using ShipTable = std::array<float, Hangar::SHIP_COUNT>;

constexpr ShipTable unlockedShipCPs{10000, 10000, 10000, 20000,  30000,
                                    40000, 50000, 70000, 100000, 130000};
// What each skin adds, in percent of the ship's base.
constexpr ShipTable skins1{100, 60, 50, 50, 40, 30, 25, 20, 15, 0};
constexpr ShipTable skins2{170, 110, 100, 100, 70, 60, 50, 40, 30, 0};
constexpr ShipTable skins3{350, 110, 100, 100, 70, 60, 50, 40, 30, 0};
constexpr float UNOWNED_SHIP_CP = 10000;

constexpr std::array<float, Hangar::MINI_SHIP_COUNT> unlockedMiniCPs{2000,  4000,  6000, 8000,
                                                                     10000, 12000, 14000};

constexpr std::array cardListPref{Cards::SHIELD_TIME, Cards::SUPER_TIME,  Cards::DAMAGE,
                                  Cards::POWER,       Cards::SLOW_BULLET, Cards::SLOW_ENEMY,
                                  Cards::BOMB_DAMAGE, Cards::DRONE_TIME,  Cards::QUEST_DROP,
                                  Cards::LUCKY_SHIP};
// Indexed by the card's level; level 0 adds nothing.
constexpr std::array<float, Cards::MAX_LEVEL + 1> cardLevelCP{0, 2000, 4000, 6000, 8000};

// Only the second wing counts.
constexpr int COUNTED_WING = 2;
constexpr float wingCP = 2000;

constexpr int MAX_POWER_LEVEL = 10;
constexpr int MAX_LIMIT_LEVEL = 3;

// Each is the first power that no longer belongs to its league, so four bounds make five leagues.
// They must ascend, because the search stops at the first bound above the power.
constexpr std::array<float, 4> combatPowerPvPRanges{90000, 127000, 147000, 161000};
// The lower edge of the first league, equal to the total of a profile that owns nothing.
constexpr float NEW_PLAYER_CP = 30000;
constexpr int BAND_COUNT = 5;
constexpr float TOP_LEAGUE_BAND_WIDTH = 10000;
constexpr int SUPER_LEAGUE_BANDS = 10000;

// Each step adds a tenth of the base, without compounding: 10000 with 3 steps gives 13000.
float Upgraded(float base, int steps) {
    return base + static_cast<float>(steps) * base * 0.1f;
}

float Sum(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

bool FlipCoin() {
    return Random::Int(0, 2) == 1;
}

// The last band also takes whoever lies outside the league.
int BandOf(float power, float start, float width) {
    // A band includes its lower edge but not its upper. With start 30000 and width 12000, a power
    // of 45000 falls in band 1, from 42000 up to 54000, and band 4 begins at 78000.
    for (int band = 0; band < BAND_COUNT - 1; ++band) {
        const auto edge = [&](int index) { return start + width * static_cast<float>(index); };
        if (power >= edge(band) && power < edge(band + 1)) {
            return band;
        }
    }
    return BAND_COUNT - 1;
}

// Nearest first, with a coin to choose between two that are equally near.
std::vector<int> BandsByPreference(int own) {
    // Holds each of the five bands once. For band 1 the result is 1, then 0 and 2 in either order,
    // then 3, then 4, since there is nothing further below.
    std::vector<int> bands{own};
    for (int distance = 1; distance < BAND_COUNT; ++distance) {
        const int below = own - distance;
        const int above = own + distance;
        if (below >= 0 && above < BAND_COUNT) {
            const bool belowFirst = FlipCoin();
            bands.push_back(belowFirst ? below : above);
            bands.push_back(belowFirst ? above : below);
        } else if (below >= 0) {
            bands.push_back(below);
        } else if (above < BAND_COUNT) {
            bands.push_back(above);
        }
    }
    return bands;
}

}  // namespace

// A stored override is returned as it is. Otherwise the first ship counts by itself, again in the
// average over all ships, and once more if it is the strongest. With nothing owned, each ship
// stands at 10000, so the three ship terms give 30000 and the rest add 0.
int CombatPowerManager::CalculateTotalCP() {
    if (Hangar::COMBAT_POWER_OVERRIDE.Exists()) {
        return Hangar::COMBAT_POWER_OVERRIDE.Get();
    }
    const std::vector<float> ships = CalculateAllShipCP();
    return TruncateToInt(ships.front() + GetMaxShipCP(ships) + SumAverageAllCP(ships) +
                         TotalAllCardCP() + SumAverageAllMiniCP(CalculateAllMiniShipCP()) +
                         GetWingCP());
}

std::vector<float> CombatPowerManager::CalculateAllShipCP() {
    const std::array skins{GetOwnedSkins(1), GetOwnedSkins(2), GetOwnedSkins(3)};
    // Filled with the value for ships not owned, which the loop replaces for the owned ones.
    std::vector<float> powers(Hangar::SHIP_COUNT, UNOWNED_SHIP_CP);
    for (int i = 0; i < Hangar::SHIP_COUNT; ++i) {
        if (Hangar::Owned(i + 1).Get()) {
            powers[i] = CalculateShipCP(i, skins[0][i], skins[1][i], skins[2][i]);
        }
    }
    return powers;
}

// Skins add a share of the plain base, not of the upgraded power. Index 3 has a base of 20000:
// five upgrade steps make it 30000, and owning the first skin, at 50 percent, adds 10000 for
// 40000. An index outside the table throws.
float CombatPowerManager::CalculateShipCP(int shipIndex, int ownedSkin1Index, int ownedSkin2Index,
                                          int ownedSkin3Index) {
    const float base = unlockedShipCPs.at(shipIndex);
    const auto skinBonus = [&](int owned, const ShipTable& percents) {
        return owned != 0 ? base * percents[shipIndex] / 100 : 0;
    };
    return Upgraded(base, GetMaxUpgrade(shipIndex)) + skinBonus(ownedSkin1Index, skins1) +
           skinBonus(ownedSkin2Index, skins2) + skinBonus(ownedSkin3Index, skins3);
}

// Power and limit levels are capped separately and then added, so a ship has at most 13 steps,
// which is 2.3 times its base.
int CombatPowerManager::GetMaxUpgrade(int shipIndex) {
    return std::clamp(Hangar::POWER[shipIndex + 1].Get(), 0, MAX_POWER_LEVEL) +
           std::clamp(Hangar::LIMIT[shipIndex + 1].Get(), 0, MAX_LIMIT_LEVEL);
}

std::vector<int> CombatPowerManager::GetOwnedSkins(int skin) {
    std::vector<int> owned;
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        owned.push_back(Hangar::SKIN_OWNED[ship][skin].Get());
    }
    return owned;
}

std::vector<float> CombatPowerManager::CalculateAllMiniShipCP() {
    std::vector<float> powers;
    for (int i = 0; i < Hangar::MINI_SHIP_COUNT; ++i) {
        // Unlike a ship, a mini ship that is not owned adds nothing.
        powers.push_back(Hangar::MINI_SHIP_OWNED[i + 1].Get() ? CalculateMiniShipCP(i) : 0);
    }
    return powers;
}

// Index 2 with five power levels gives 6000 + 3000 = 9000. Mini ships have no limit levels, so ten
// steps, or twice the base, is the most.
float CombatPowerManager::CalculateMiniShipCP(int miniShipIndex) {
    return Upgraded(unlockedMiniCPs.at(miniShipIndex), GetMaxUpgradeMini(miniShipIndex));
}

int CombatPowerManager::GetMaxUpgradeMini(int miniShipIndex) {
    return std::clamp(Hangar::MINI_SHIP_POWER[miniShipIndex + 1].Get(), 0, MAX_POWER_LEVEL);
}

std::vector<float> CombatPowerManager::CalculateAllCardCP() {
    std::vector<float> powers;
    for (const StoredInt& card : cardListPref) {
        // The lookup is not checked, so the level has to lie between 0 and `Cards::MAX_LEVEL`.
        powers.push_back(cardLevelCP[Cards::Level(card)]);
    }
    return powers;
}

float CombatPowerManager::TotalAllCardCP() {
    return Sum(CalculateAllCardCP());
}

float CombatPowerManager::GetWingCP() {
    return Hangar::WING_STATE[COUNTED_WING].Get() == 1 ? wingCP : 0;
}

float CombatPowerManager::GetMaxShipCP(std::span<const float> listShipCP) {
    // `std::ranges::max` needs at least one element, so an empty list is answered here.
    return listShipCP.empty() ? 0 : std::ranges::max(listShipCP);
}

float CombatPowerManager::SumAverageAllCP(std::span<const float> listShipCPs) {
    // Divides by the number of ships in the game, not by the list's length, so the list must hold
    // an entry for each ship, owned or not.
    return Sum(listShipCPs) / Hangar::SHIP_COUNT;
}

float CombatPowerManager::SumAverageAllMiniCP(std::span<const float> listShipCPs) {
    return Sum(listShipCPs);
}

int CombatPowerManager::GetPvPRangeByCombat(std::span<const float> CPRanges) {
    const std::span<const float> bounds = CPRanges.empty() ? combatPowerPvPRanges : CPRanges;
    const auto power = static_cast<float>(CalculateTotalCP());
    // A power equal to a bound belongs to the next league. With the built-in bounds, 130000 stops
    // at 147000, the third bound, and gives league 3; from 161000 on, the search runs to the end
    // and gives league 5.
    const auto league = std::ranges::find_if(bounds, [&](float bound) { return power < bound; });
    return static_cast<int>(league - bounds.begin()) + 1;
}

std::vector<int> CombatPowerManager::GetDevideCPRange(std::span<const float> CPRanges, int range) {
    if (MatchHandOver::isPvpFullSkill) {
        return std::vector<int>(SUPER_LEAGUE_BANDS);
    }
    const std::span<const float> bounds = CPRanges.empty() ? combatPowerPvPRanges : CPRanges;
    // One more than the bounds, since the top league has no upper one.
    const int topLeague = static_cast<int>(bounds.size()) + 1;
    if (range < 1 || range > topLeague) {
        return {};
    }
    // League 2 runs from 90000 to 127000, so its bands are 7400 wide. The top league has no end to
    // divide by, and takes a fixed width instead.
    const float start = range == 1 ? NEW_PLAYER_CP : bounds[range - 2];
    const float width =
        range == topLeague ? TOP_LEAGUE_BAND_WIDTH : (bounds[range - 1] - start) / BAND_COUNT;

    // `range` need not be the player's own league. A power outside it counts as the last band, and
    // the preference then runs downwards from there.
    std::vector<int> codes =
        BandsByPreference(BandOf(static_cast<float>(CalculateTotalCP()), start, width));
    for (int& band : codes) {
        // Turns a band into its code. For league 3 and a power of 130000, the start is 127000 and
        // the width 4000, so the own band is 0 and the codes are 2, 31, 32, 33, 34.
        band = band == 0 ? range - 1 : range * 10 + band;
    }
    return codes;
}
