// How a player record is shown, the same on every view: the profile name, the best ship, power,
// combat power, VIP label and PvP badge. A record whose best ship is below the first that can be
// shown is corrected in place, as the views that share it expect.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

#include "social/players/user.h"

namespace UserDisplay {

inline constexpr int PROFILE_NAME_LENGTH = 16;
inline constexpr int LOWEST_SHOWN_SHIP = 3;
inline constexpr int STARS_PER_MEDAL = 3;

struct Badge {
    /// The medal picture's number.
    int medal = 0;
    /// How many of the three stars are lit.
    int stars = 0;
};

std::string ProfileName(std::string_view name);
/// From 1; a value of 2 or less becomes 3 in the record.
int BestShip(int& h);
int Limit(int f);
int Power(int g, int& h);
std::string CombatPower(int e);
/// As the older list rows show it.
std::string OlderCombatPower(int e);
std::string EndlessWave(int b);
/// Another player's label is empty without VIP; the player's own always shows.
std::string VipLabel(int vip, bool ownRow);
Badge BadgeOf(int pvpPoint);
/// By level: 0 is the lowest medal, and the first star of a level lights at once.
Badge BadgeOfLevel(int level);
/// The medal pictures, by medal number.
std::vector<Sprite> MedalPictures();

}  // namespace UserDisplay
