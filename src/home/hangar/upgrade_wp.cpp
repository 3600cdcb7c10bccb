#include "home/hangar/upgrade_wp.h"

#include "core/profile/hangar.h"

std::string UpgradeWP::GetSpaceShipPrefs(int typeSpaceship) {
    return Hangar::Owned(typeSpaceship).Name();
}
