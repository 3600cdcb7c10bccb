/*
 * Moves the player between the match menus and the waiting rooms, by a click on leave or by events
 * of the match flow. Both ways out of a room load the next scene from the callback given to
 * LeaveRoom, so the scene changes only when the handler runs it.
 */
#include "pvp/room/click_leave_room.h"

#include "engine/platform/log.h"

#include "community/chat/chat_handler.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/wait_scene.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"

namespace {

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

bool InArena() {
    return ItemManager::pvpMode == PvPMode::PVPArena;
}

}  // namespace

void ClickLeaveRoom::ClickLeave() {
    if (!RoomManager::isCanLeaveRoom) {
        return;
    }
    LeaveSuperLeague();
    // The callback captures nothing and reads the shared state when it runs, not at the click.
    PvPGameFlowHandler::Instance().LeaveRoom([] {
        if (ItemManager::fromChat) {
            if (ItemManager::pwmChannelInfo) {
                ChatHandler& chat = ChatHandler::Instance();
                if (ItemManager::pwmData) {
                    chat.SendCancelPWM(*ItemManager::pwmChannelInfo, ItemManager::pwmPublicChannel,
                                       *ItemManager::pwmData);
                }
                chat.UnsubscribeDefaultChannels();
            }
            // Cleared only after the cancel message, which still needs the channel.
            ItemManager::pwmChannelInfo.reset();
            Load("EndLessChose");
            return;
        }
        Load(InArena() ? "ArenaHome" : "EndLessChose");
    });
}

void PvPModeManager::OnGameFlowEvent(PvPGameFlowEvent eventType) {
    Log::Info("match menus: {}", NameOf(eventType));
    if (eventType == PvPGameFlowEvent::LoadingWaitingRoom) {
        if (InArena()) {
            Load("RoomArena");
        } else {
            // Outside the arena, four players get the room scene and any other count the
            // matchmaking scene.
            Load(ItemManager::maxPlayer == 4 ? "RoomPvP" : "FindMatchMulti");
        }
        return;
    }
    if (eventType == PvPGameFlowEvent::ReplayFailedSomePlayerLeavedRoom) {
        PvPGameFlowHandler::Instance().LeaveRoom([] { Load(InArena() ? "ArenaHome" : "Home"); });
    }
}
