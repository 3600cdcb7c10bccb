/*
 * Turns a stake into a room code and a room code back into a stake through one table searched from
 * either side. The stake picks the leading digit and a random number fills the places below it; on
 * the way back the leading digit alone decides.
 */
#include "pvp/room/room_code_factory.h"

#include <array>
#include <utility>

#include "engine/math/random.h"

namespace {

// Four and seven are crystal stakes; the others are gold. Crystal5 is four crystals.
constexpr std::array<std::pair<int, BetTypeAmount>, 7> STAKES{{
    {1000, BetTypeAmount::Gold1000},
    {3000, BetTypeAmount::Gold3000},
    {5000, BetTypeAmount::Gold5000},
    {10000, BetTypeAmount::Gold10000},
    {4, BetTypeAmount::Crystal5},
    {7, BetTypeAmount::Crystal7},
    {20000, BetTypeAmount::Gold20K},
}};

}  // namespace

BetTypeAmount RoomCodeFactory::CoinToBetTypeAmount(int gold) {
    for (const auto& [coin, amount] : STAKES) {
        if (coin == gold) {
            return amount;
        }
    }
    return BetTypeAmount::Nothing;
}

// A stake of 5000 has digit 3, so its codes start from 300000.
int RoomCodeFactory::CoinToRoomCode(int coin) {
    const int digit = static_cast<int>(CoinToBetTypeAmount(coin));
    return digit * BET_DIGIT_PLACE + Random::Int(0, BET_DIGIT_PLACE);
}

int RoomCodeFactory::BetTypeToCoin(BetTypeAmount betType) {
    for (const auto& [coin, amount] : STAKES) {
        if (amount == betType) {
            return coin;
        }
    }
    return 0;
}

// Digits 6 and 8 pass the range check but match no row, so they too come out as 0.
int RoomCodeFactory::RoomCodeToCoin(int roomCode) {
    const int digit = ConvertRoomCodeToBetType(roomCode);
    if (digit < 1 || digit > 9) {
        return 0;
    }
    return BetTypeToCoin(static_cast<BetTypeAmount>(digit));
}
