/*
 * Turns point totals into levels and works out what a match wins or loses from the level
 * difference, a fixed base and a league bonus. The player's own level comes from the stored
 * standing at each call. Two-player results also shrink with the meetings in the opponent list,
 * which the constructor loads and AddOpponents extends and stores. An opponent added before the
 * points are asked for therefore already counts as met.
 */
#include "pvp/ranks/pvp_point_calculator.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/profile/standing.h"
#include "pvp/pvp_keys.h"

namespace {

constexpr std::array<int, 6> LEAGUE_BONUS{0, 4, 8, 12, 16, 20};
constexpr int TWO_WIN_BASE = 20;
constexpr int TWO_LOSE_BASE = 15;
constexpr int FOUR_OPPONENTS = 3;

int MyLevel() {
    return PVPPointCalculator::GetLevelPvP(PvPStanding::RANK_POINTS.Get());
}

}  // namespace

PVPPointCalculator::PVPPointCalculator() {
    LoadLastOpponents();
}

int PVPPointCalculator::GetLevelPvP(int point) {
    // Finds the first entry not below the total: 50 is level 1 and 51 is level 2. Without the cap,
    // a total above 100000 would find no entry and give level 16.
    const auto bound = std::ranges::lower_bound(PointDatas, std::min(point, PointDatas.back()));
    return static_cast<int>(bound - PointDatas.begin());
}

void PVPPointCalculator::LoadLastOpponents() {
    mLastOpponentId.opponents.clear();
    const std::string text = PvPKeys::LAST_OPPONENT.Get();
    if (text.empty()) {
        return;
    }
    // A list that does not read is no list: nobody has been met.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    // Text that fails to parse gives a discarded value, which is not an object. The key must be
    // checked before it is read, because indexing a const object by a missing key is undefined.
    if (!parsed.is_object() || !parsed.contains("opponents") || !parsed["opponents"].is_array()) {
        return;
    }
    for (const nlohmann::json& id : parsed["opponents"]) {
        if (id.is_string()) {
            mLastOpponentId.opponents.push_back(id.get<std::string>());
        }
    }
}

void PVPPointCalculator::AddOpponents(const std::string& opponentId) {
    if (opponentId.empty()) {
        return;
    }
    std::vector<std::string>& list = mLastOpponentId.opponents;
    list.push_back(opponentId);
    if (std::ssize(list) > LastOpponentId::MAX_OPPONENTS) {
        list.pop_back();
    }
    PvPKeys::LAST_OPPONENT.Set(nlohmann::json{{"opponents", list}}.dump());
}

int PVPPointCalculator::GetPlayCountThisOpponent(const std::string& opponentId) const {
    return static_cast<int>(std::ranges::count(mLastOpponentId.opponents, opponentId));
}

int PVPPointCalculator::GetBonusPointByLeage(CPRange cpRange) {
    // Ranges 1 to 6 map to indexes 0 to 5, so range 3 earns 8; values outside are pulled to the
    // nearest end.
    const int index = std::clamp(static_cast<int>(cpRange), 1, 6) - 1;
    return LEAGUE_BONUS[index];
}

int PVPPointCalculator::DivideByMeetings(int points, const std::string& opponentId) const {
    const int meetings = GetPlayCountThisOpponent(opponentId);
    // The divisor grows as 2, 6, 12: 27 points stay 27 for a new opponent, then fall to 13, 4 and
    // 2, as integer division drops the rest.
    return meetings > 0 ? points / (meetings * (meetings + 1)) : points;
}

int PVPPointCalculator::GetPVP2WinPoint(bool isCreateRoom, CPRange myCPRange,
                                        const std::string& opponentId, int opponentPoint) const {
    if (isCreateRoom) {
        return 0;
    }
    const int points =
        GetLevelPvP(opponentPoint) - MyLevel() + TWO_WIN_BASE + GetBonusPointByLeage(myCPRange);
    return DivideByMeetings(points, opponentId);
}

int PVPPointCalculator::GetPVP2LosePoint(bool isCreateRoom, CPRange myCPRange,
                                         const std::string& opponentId, int opponentPoint) const {
    if (isCreateRoom) {
        return 0;
    }
    // At level 5 against level 8 in range 2 this is 5 - 8 + 15 + 4 = 16. The base equals the
    // largest level gap, so the amount is never below 0.
    const int points =
        MyLevel() - GetLevelPvP(opponentPoint) + TWO_LOSE_BASE + GetBonusPointByLeage(myCPRange);
    return DivideByMeetings(points, opponentId);
}

int PVPPointCalculator::GetPVP4WinPoint(CPRange myCPRange, std::span<const int> optPoint) {
    const int mine = MyLevel();
    int sum = 0;
    // Taking more elements than the span holds is undefined, hence the smaller of the two counts.
    for (int point : optPoint.first(std::min<std::size_t>(optPoint.size(), FOUR_OPPONENTS))) {
        sum += GetLevelPvP(point) - mine + TWO_WIN_BASE;
    }
    // The league bonus is added once, after the average: level 5 against levels 8, 5 and 2 gives
    // (23 + 20 + 17) / 3 = 20 plus the bonus.
    return GetBonusPointByLeage(myCPRange) + sum / FOUR_OPPONENTS;
}

int PVPPointCalculator::GetPVP4LosePoint(CPRange myCPRange, std::span<const int> optPoint) {
    const int mine = MyLevel();
    int sum = 0;
    for (int point : optPoint.first(std::min<std::size_t>(optPoint.size(), FOUR_OPPONENTS))) {
        sum += mine - GetLevelPvP(point) + TWO_LOSE_BASE;
    }
    return GetBonusPointByLeage(myCPRange) + sum / FOUR_OPPONENTS;
}
