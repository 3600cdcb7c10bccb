/*
 * Pushes the match flow from two test scenes. The quick-play one fills in a fixed configuration
 * and raises the waiting-room event itself, and its own handler then changes the scene; the other
 * just fires the event for a loaded room.
 */
#include "devtools/wave_writers/pvp_demos.h"

#include "core/debug/trel_debug.h"
#include "engine/scene/scenes.h"
#include "pvp/protocol/pvp_game_flow_handler.h"

namespace {

constexpr std::string_view WAITING_ROOM_STAND_IN = "Upgrade";
constexpr std::string_view HOME_SCENE = "Home";

}  // namespace

void PvPQuickPlayDemo::OnFirstFrame() {
    OnClickQuickPlay();
}

void PvPQuickPlayDemo::OnClickQuickPlay() {
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    PvPGameConfig config;
    config.roomFilters = {ROOM_FILTER};
    config.maxPlayer = PLAYERS;
    config.bet = BET;
    config.betType = BetType::Crystal;
    flow.Config() = config;
    // Set before the event goes out, because the handler may already load the next scene.
    flow.isWaitingRoomLoadDoneForQuickPlay = true;
    if (flow.roomCallback) {
        flow.roomCallback->OnGameFlowEvent(PvPGameFlowEvent::LoadingWaitingRoom);
    }
}

void PvPQuickPlayDemo::OnGameFlowEvent(PvPGameFlowEvent eventType) {
    TrelDebug::LogMessage("OnGameFlowEvent: " + std::string(NameOf(eventType)));
    switch (eventType) {
        case PvPGameFlowEvent::LoadingWaitingRoom:
            Scenes::Load(WAITING_ROOM_STAND_IN);
            break;
        case PvPGameFlowEvent::ReplayFailedSomePlayerLeavedRoom:
            // Home is loaded from the callback of LeaveRoom, not straight after the call.
            PvPGameFlowHandler::Instance().LeaveRoom([] { Scenes::Load(HOME_SCENE); });
            break;
        default:
            break;
    }
}

void PvPWaitRoomDemo::OnFirstFrame() {
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::LoadRoomCompleted);
}
