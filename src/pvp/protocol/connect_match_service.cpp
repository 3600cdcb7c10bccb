/*
 * Passes the room client's maker to the event handler as a factory.
 */
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "pvp/protocol/room_client_service.h"
#include "pvp/pvp_builders.h"

void ConnectMatchService() {
    PvPSkeinEventHandler::SetServiceFactory(MakeRoomClientService);
}
