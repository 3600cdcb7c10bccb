// Turns rank points into a rank level.
// TODO(pvp): the points that a match wins or loses.
#pragma once

#include <array>

class PVPPointCalculator {
public:
    /// The most points that each level holds.
    static constexpr std::array<int, 16> PointDatas{0,     50,    100,   200,   500,   1000,
                                                    2000,  4000,  7000,  10000, 15000, 20000,
                                                    30000, 50000, 70000, 100000};

    /// From 0; points beyond the table count as its last level.
    static int GetLevelPvP(int point);
};
