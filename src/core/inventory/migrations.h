// The steps that bring a profile from an older version of the game up to date. A step that must
// not be repeated leaves a marker in the profile.
#pragma once

#include "core/profile/stored.h"

namespace Migrations {

inline constexpr StoredFlag LEVEL_129_OPENED{"UpdateLV129"};
inline constexpr StoredFlag VIP_DERIVED{"vipUpdate1"};
inline constexpr StoredFlag SHIPS_RENUMBERED{"FirstSwipShip"};
inline constexpr StoredFlag BOSS_LEVEL_DERIVED{"LevelBossCheck_v2"};

/// The campaign once ended at level 128; whoever finished it moves on.
void OpenLevel129();

}  // namespace Migrations

/// Renumbers the ships and skins of a profile restored from the third version of the cloud save.
class SwipPrefShip {
public:
    static void CheckSwipShip();
    static void CheckSwipShip(std::string_view saveVersion);

    static bool IsOwnedShip(int shipType);
    static int PowerShip(int shipType);
    static int LimitPowerShip(int shipType);
    static void SetShip(int shipType, bool owned, int power, int limitPower);
    static bool IsOwnedShin(int shipType, int skinIndex);
    static void SetOwnedSkin(int shipType, int skinIndex, bool owned);

private:
    static void SwapShips4And5();
    static void MoveSkin(int fromShip, int fromSkin, int toShip, int toSkin);
};
