/*
 * Picks the league that toughens waves, or nothing outside endless and versus battles, in
 * tournaments and without a manager.
 */
#include "battle/waves/base_spawner.h"

#include "battle/flow/game_manager.h"
#include "pvp/room/room_manager.h"

std::optional<int> BaseSpawner::ScalingLeague() {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle || battle->isTournament ||
        !(battle->endless || battle->multiPlayer || battle->fourPvP)) {
        return std::nullopt;
    }
    // The range counts from 1, so range 1 is league 0.
    return static_cast<int>(RoomManager::CalcCPRange()) - 1;
}
