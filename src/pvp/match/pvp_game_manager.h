// The manager of a battle that is one side of a match.
// TODO(pvp): starting and ending the battle with the match.
#pragma once

#include "battle/flow/game_manager.h"
#include "pvp/match/pvp_player_data.h"

class PvPGameManager : public GameManager {
public:
    /// The local player's record, which the battle keeps current.
    static inline PvPPlayerData playerData;
};
