#include "pvp/ranks/pvp_point_calculator.h"

#include <algorithm>

int PVPPointCalculator::GetLevelPvP(int point) {
    const auto bound = std::ranges::lower_bound(PointDatas, std::min(point, PointDatas.back()));
    return static_cast<int>(bound - PointDatas.begin());
}
