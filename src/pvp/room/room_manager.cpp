/*
 * Works out the player's league and what follows from it: its name, its skins and the filter for
 * random rooms. CalcCPRange is the base, and the full-skill flag overrides combat power there
 * until LeaveSuperLeague clears it.
 */
#include "pvp/room/room_manager.h"

#include <array>

#include "battle/hud/button_controller.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/power/combat_power_manager.h"

namespace {

constexpr std::array<std::string_view, 6> LEAGUE_NAMES{
    "Fly League", "Owl League", "Hawk League", "Phoenix League", "Dragon League", "Super League",
};

// A room filter: the league, the currency and the stake, which are all below these places.
constexpr int FILTER_LEAGUE_PLACE = 100000;
constexpr int FILTER_CRYSTAL_PLACE = 50000;

}  // namespace

CPRange RoomManager::CalcCPRange() {
    if (ItemManager::isPvpFullSkill) {
        return CPRange::Range_6;
    }
    return static_cast<CPRange>(CombatPowerManager::GetPvPRangeByCombat());
}

// Ranges outside 1 to 6 take the nearest league's name.
std::string_view RoomManager::LeagueName(CPRange range) {
    const int index = std::clamp(static_cast<int>(range), 1, 6) - 1;
    return LEAGUE_NAMES[index];
}

int RoomManager::GetSkillSpaceShip(int typeBullIndex) {
    if (typeBullIndex < 0 || typeBullIndex > 7) {
        return 0;
    }
    return ItemManager::GetWornSkin(typeBullIndex + 1);
}

std::vector<int> RoomManager::CalcDevideCPRange(bool, int) {
    return {};
}

bool RoomManager::CheckConnection() {
    if (ButtonController::IsNetworkAvailable()) {
        return true;
    }
    DialogConfirm::Instance().Show(Tr("msg_check_internet"), {}, {}, Tr("btn_multiplayer"));
    return false;
}

// In league 3, a stake of 5000 gold gives 305000 and one of 7 crystals gives 350007. The clamp
// keeps a large stake from spilling into the currency's place.
int RoomManager::LeagueRoomFilter(int bet, BetType betType) {
    const int league = static_cast<int>(CalcCPRange());
    const int currency = betType == BetType::Crystal ? FILTER_CRYSTAL_PLACE : 0;
    return league * FILTER_LEAGUE_PLACE + currency + std::clamp(bet, 0, FILTER_CRYSTAL_PLACE - 1);
}

// Does nothing once the flag is off, so several exits may call it.
void LeaveSuperLeague() {
    if (!ItemManager::isPvpFullSkill) {
        return;
    }
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
}
