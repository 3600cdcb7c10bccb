/*
 * Names flow events for the log by using the enum's value as an index into a table.
 */
#include "pvp/protocol/pvp_game_flow_event.h"

#include <array>

namespace {

// Must keep the enum's order: StartGame is value 4 and so takes the fifth name.
constexpr std::array<std::string_view, 16> NAMES{
    "Disconnected",
    "MatchEndedWhileInBackground",
    "LoadGamePlayFaildCauseTimeOut",
    "StartLoadingGameScene",
    "StartGame",
    "WaitOptLoadingTimeOut",
    "WaitOptReplayTimeOut",
    "AllPlayerJoinedRoomDone",
    "LoseGame",
    "ReplayRequest",
    "ReplayFailedSomePlayerLeavedRoom",
    "JoinRoomFailed",
    "StartGameFailed",
    "LoadingWaitingRoom",
    "WinGame",
    "ServiceUnreachable",
};

}  // namespace

std::string_view NameOf(PvPGameFlowEvent event) {
    const auto index = static_cast<std::size_t>(event);
    return index < NAMES.size() ? NAMES[index] : "None";
}
