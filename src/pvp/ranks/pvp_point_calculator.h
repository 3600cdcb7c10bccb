// Rank points: a point total's level from 0 to 15, and what the coming match wins or loses by the
// two levels, the league and how often the player has met this opponent already.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/inventory/inventory_types.h"

/// The ids of the first opponents met; a repeated meeting is worth less.
struct LastOpponentId {
    static constexpr int MAX_OPPONENTS = 9;
    std::vector<std::string> opponents;
};

class PVPPointCalculator {
public:
    /// The most points that each level holds.
    static constexpr std::array<int, 16> PointDatas{0,     50,    100,   200,   500,   1000,
                                                    2000,  4000,  7000,  10000, 15000, 20000,
                                                    30000, 50000, 70000, 100000};

    /// Loads the opponents met.
    PVPPointCalculator();

    /// From 0; points beyond the table count as its last level.
    static int GetLevelPvP(int point);

    /// Keeps only the first nine ids it is given.
    void AddOpponents(const std::string& opponentId);
    int GetPlayCountThisOpponent(const std::string& opponentId) const;
    int GetPVP2WinPoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId,
                        int opponentPoint) const;
    int GetPVP2LosePoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId,
                         int opponentPoint) const;
    /// Over the first three opponents' totals.
    static int GetPVP4WinPoint(CPRange myCPRange, std::span<const int> optPoint);
    static int GetPVP4LosePoint(CPRange myCPRange, std::span<const int> optPoint);

    const LastOpponentId& LastOpponents() const { return mLastOpponentId; }

private:
    static int GetBonusPointByLeage(CPRange cpRange);
    void LoadLastOpponents();
    int DivideByMeetings(int points, const std::string& opponentId) const;

    LastOpponentId mLastOpponentId;
};
