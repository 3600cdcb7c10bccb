// What the match flow tells the scenes.
#pragma once

#include <string_view>

enum class PvPGameFlowEvent {
    Disconnected,
    MatchEndedWhileInBackground,
    LoadGamePlayFaildCauseTimeOut,
    StartLoadingGameScene,
    StartGame,
    WaitOptLoadingTimeOut,
    WaitOptReplayTimeOut,
    AllPlayerJoinedRoomDone,
    LoseGame,
    ReplayRequest,
    ReplayFailedSomePlayerLeavedRoom,
    /// To the room callback only.
    JoinRoomFailed,
    StartGameFailed,
    LoadingWaitingRoom,
    WinGame,
    /// To the room callback only: the join found no service to ask.
    ServiceUnreachable,
};

std::string_view NameOf(PvPGameFlowEvent event);
