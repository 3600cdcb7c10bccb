// What a player asks for when looking for a match: the stake, the room size and whom to meet.
#pragma once

#include <string>
#include <vector>

enum class BetType { Gold, Crystal };

struct PvPGameConfig {
    int bet = 0;
    BetType betType = BetType::Gold;
    std::vector<int> roomFilters;
    int roomFilterIndex = 0;
    /// The room code; empty for random matchmaking.
    std::string password;
    int maxPlayer = 0;
};
