// Carries a match from the search for opponents to its result.
// TODO(pvp): the whole flow. Until then the player is never in a room, and nothing is sent.
#pragma once

#include "core/singletons/singleton.h"
#include "pvp/match/pvp_game_config.h"
#include "pvp/match/pvp_player_data.h"

struct PvPPlayerData;

class PvPGameFlowHandler final : public TSingleton<PvPGameFlowHandler> {
public:
    const PvPGameConfig& Config() const { return config; }
    PvPGameConfig& Config() { return config; }

    void FireGameEvent(PvPSyncDataCode gameEvent, const PvPPlayerData& data = {});
    /// Calls back once the player is out of the room.
    void LeaveRoom(Action leaveSuccessCallback = {});
    void Replay();
    void QuickPlayOther();

private:
    PvPGameConfig config;
};
