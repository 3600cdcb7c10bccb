// A "play with me" challenge raised in chat. Its room code identifies it.
#pragma once

#include <string>

#include "pvp/protocol/pvp_game_config.h"

struct PWMData {
    int bet = 0;
    BetType betType = BetType::Gold;
    int combat = 0;
    int level = 0;
    std::string roomCode;
};
