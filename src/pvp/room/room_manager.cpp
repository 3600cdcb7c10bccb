#include "pvp/room/room_manager.h"

#include "core/inventory/item_manager.h"
#include "core/power/combat_power_manager.h"

CPRange RoomManager::CalcCPRange() {
    if (ItemManager::isPvpFullSkill) {
        return CPRange::Range_6;
    }
    return static_cast<CPRange>(CombatPowerManager::GetPvPRangeByCombat());
}

int RoomManager::GetSkillSpaceShip(int typeBullIndex) {
    return ItemManager::GetWornSkin(typeBullIndex + 1);
}

std::vector<int> RoomManager::CalcDevideCPRange(bool, int) {
    return {};
}
