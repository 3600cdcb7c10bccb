/*
 * Leaving runs the callback before the call returns, or skips an empty one; the other requests
 * have no effect.
 */
#include "pvp/match/pvp_game_flow_handler.h"

#include "engine/scene/signal.h"

void PvPGameFlowHandler::LeaveRoom(Action leaveSuccessCallback) {
    if (leaveSuccessCallback) {
        leaveSuccessCallback();
    }
}

void PvPGameFlowHandler::FireGameEvent(PvPSyncDataCode, const PvPPlayerData&) {}
void PvPGameFlowHandler::Replay() {}
void PvPGameFlowHandler::QuickPlayOther() {}
