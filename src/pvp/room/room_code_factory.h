// Room codes: six digits whose first names the stake, so that a typed code tells what it costs.
#pragma once

enum class BetTypeAmount {
    Nothing = 0,
    Gold1000 = 1,
    Gold3000 = 2,
    Gold5000 = 3,
    Gold10000 = 4,
    Crystal5 = 5,
    Crystal7 = 7,
    Gold20K = 9,
};

class RoomCodeFactory {
public:
    static constexpr int BET_DIGIT_PLACE = 100000;

    static int CoinToRoomCode(int coin);
    static BetTypeAmount CoinToBetTypeAmount(int gold);
    /// The leading digit of a six-digit code.
    static int ConvertRoomCodeToBetType(int _coderoom) { return _coderoom / BET_DIGIT_PLACE; }
    /// 0 for a digit that names no stake.
    static int RoomCodeToCoin(int roomCode);

private:
    static int BetTypeToCoin(BetTypeAmount betType);
};
