// What all the weapons share: the range of bullet levels, and the bonuses that come from the
// hangar. Ships are numbered 1 to 10 here, one more than their weapon type.
#pragma once

#include <array>

namespace Weapon {

// The weapon types that the ship's body and controller treat specially.
inline constexpr int RAPID_SHIP = 2;
inline constexpr int LASER_SHIP = 4;
inline constexpr int STUN_SHIP = 6;
inline constexpr int FLAME_SHIP = 8;
inline constexpr int SIEGE_SHIP = 9;
inline constexpr int TYPE_COUNT = 10;

/// The level of the super volley; upgrades and pick-ups reach 12 at most.
inline constexpr int SUPER_LEVEL = 13;

template <class T>
using ByLevel = std::array<T, SUPER_LEVEL + 1>;

/// Beside the plain hull.
int SkinCount(int ship);
/// The skin that a ship wears: 0, the plain one, when the profile names one that it lacks.
int Skin(int ship);
/// The highest bullet level that a ship's limit upgrades allow: 9 to 12.
int LevelCap(int ship);

/// Adds 9 % for each of that ship's power upgrades.
float WithUpgrades(float damage, int ship);
/// Adds `share` of a tenth when that ship is owned. For ships 4 to 9 this is all that the hangar
/// adds: their own power upgrades raise combat power, not damage.
float WithOwnership(float damage, int ship, float share = 0.8f);

}  // namespace Weapon
