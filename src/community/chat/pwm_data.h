// A "play with me" challenge raised in chat. Its room code identifies it: joining and cancelling
// name the challenge by that alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pvp/protocol/pvp_game_config.h"

struct PWMData {
    static constexpr int ROOM_CODE_LENGTH = 5;

    int bet = 0;
    BetType betType = BetType::Gold;
    int combat = 0;
    int level = 0;
    std::string roomCode;

    PWMData() = default;
    /// Draws a new room code.
    PWMData(int bet, BetType betType, int level, int combat);

    std::string ToJson() const;
    /// Empty unless the text is a challenge with a room code and one of the stakes that the bet
    /// chooser offers; anything else would let a peer post a stake that no one could take up.
    static std::optional<PWMData> Parse(std::string_view text);
};

/// Whether the bet chooser offers this stake.
bool IsOfferedStake(int bet, BetType betType);
