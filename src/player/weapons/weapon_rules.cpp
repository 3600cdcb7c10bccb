/*
 * Turns stored hangar and profile values into skins, level caps and damage, holding skins and caps
 * within range.
 */
#include "player/weapons/weapon_rules.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"

namespace {

constexpr float UPGRADE_DAMAGE_PERCENTAGE = 9;
constexpr int CAP_WITHOUT_LIMITS = 9;
constexpr int MAX_LIMIT = 3;
constexpr std::array<int, Weapon::TYPE_COUNT> SKIN_COUNTS{3, 2, 1, 2, 2, 1, 2, 2, 0, 0};

}  // namespace

int Weapon::SkinCount(int ship) {
    // Ship 1 sits at index 0; at() throws for a number outside 1 to 10.
    return SKIN_COUNTS.at(ship - 1);
}

int Weapon::Skin(int ship) {
    const int worn = ItemManager::GetWornSkin(ship);
    return worn > 0 && worn <= SkinCount(ship) ? worn : 0;
}

int Weapon::LevelCap(int ship) {
    // A stored limit of 5 counts as 3, giving 12.
    return CAP_WITHOUT_LIMITS + std::clamp(Hangar::LIMIT[ship].Get(), 0, MAX_LIMIT);
}

float Weapon::WithUpgrades(float damage, int ship) {
    const auto power = static_cast<float>(Hangar::POWER[ship].Get());
    return damage + damage * UPGRADE_DAMAGE_PERCENTAGE * power / 100;
}

float Weapon::WithOwnership(float damage, int ship, float share) {
    // With the default share, 10 damage becomes 10.8.
    return Hangar::Owned(ship).Get() ? damage + damage * 10 / 100 * share : damage;
}
