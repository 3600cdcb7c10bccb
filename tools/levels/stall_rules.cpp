/*
 * Checks finished wave tables and throws at the first broken rule. CheckWave first makes sure that
 * exactly one kind of thing ends the wave and that the enemy tables match in length, then sends
 * each enemy row with its path row to CheckEnemy and checks the stones itself. Rows in the
 * messages count from 0.
 */
#include "levels/stall_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/math/rect.h"

namespace levels {
namespace {

/// Where the ship can get underneath an enemy and shoot it.
constexpr Rect REACH{{-3.5f, -4}, {3.5f, 6}};
// The typeEnemy of an enemy that aims at the end of its path.
constexpr int AIMER = 12;
constexpr float STEEPEST_SLANT_DEGREES = 45;

void Require(bool holds, std::string_view rule) {
    if (!holds) {
        throw std::invalid_argument(std::string(rule));
    }
}

void RequireOfRow(std::size_t row, bool holds, std::string_view rule) {
    if (!holds) {
        throw std::invalid_argument(fmt::format("row {}: {}", row, rule));
    }
}

// Reads back the numbered keys x0, y0, x1, y1 and so on that PathOf writes. A missing key throws.
std::vector<Vector2> PointsOf(const Json& path) {
    std::vector<Vector2> points;
    points.reserve(path.at("totalPaths"));
    for (int i = 0; i < path.at("totalPaths"); ++i) {
        points.emplace_back(path.at(fmt::format("x{}", i)).get<float>(),
                            path.at(fmt::format("y{}", i)).get<float>());
    }
    return points;
}

void CheckEnemy(std::size_t row, const Json& statistics, const Json& path, int hpBonus) {
    // Bullets pass over an enemy that has no hit points left, so one that starts so never dies.
    RequireOfRow(row, statistics.at("Hp").get<int>() + hpBonus > 0,
                 "an enemy starts with hit points, the wave's bonus added");
    const bool frost = statistics.contains("isFrozenAttack");
    const bool shield = statistics.contains("isShield");
    RequireOfRow(row, !(frost && shield), "an enemy has frost or a shield, never both");
    // StatisticsOf writes 10 keys, one more for frost and two more for a shield, so 10, 11 or 12
    // are valid. A key added there must be counted here.
    RequireOfRow(row, statistics.size() == 10u + (frost ? 1 : 0) + (shield ? 2 : 0),
                 "the game tells a row's kind by its number of keys");

    const std::vector<Vector2> points = PointsOf(path);
    const auto inReach = [](Vector2 point) { return REACH.Contains(point); };
    const bool aims = statistics.at("typeEnemy") == AIMER;
    const bool chases = path.at("moveToChar");
    RequireOfRow(row, points.size() >= 2 && path.at("durationMove") > 0,
                 "a path must lead somewhere");
    RequireOfRow(row, !(aims && chases), "an aimer never chases");
    RequireOfRow(row, !chases || path.at("durationMoveToChar") > 1, "a chase leg lasts over 1 s");
    if (path.at("loopPath")) {
        const bool actsAtEnd = aims || chases || path.at("jumpToChar") || path.at("hitToFly");
        // One point of the path is enough for a loop, since the enemy comes past again and again.
        RequireOfRow(row, std::ranges::any_of(points, inReach), "a loop must pass within reach");
        RequireOfRow(row, !actsAtEnd, "a loop has no end at which to aim, dive or chase");
    } else {
        // A chaser is excused because it leaves the end of its path for the ship.
        RequireOfRow(row, chases || inReach(points.back()), "a path must end within reach");
        // Matches Enemy::IsQuiet in the wave maker, but read from the finished tables. The two
        // must agree, or waves that the maker considers settled are refused here.
        const bool quiet = !statistics.at("isFire") && !path.at("jumpToChar") && !chases;
        RequireOfRow(row, !quiet || points.back().y <= HIGHEST_QUIET_PLACE,
                     "an enemy that leaves the ship alone must not hold a place up high");
    }
}

}  // namespace

void CheckWave(const BakedWave& wave) {
    const Json& container = wave.container;
    const Json placed = container.value("placed", Json::array());
    // Adds up four yes-or-no answers. Enemies plus a set piece with endsWave make 2 and are
    // refused; set pieces without it do not count, and several with it count once.
    const int endings =
        !wave.enemies.empty() + !wave.stones.empty() + container.contains("boss") +
        std::ranges::any_of(placed, [](const Json& each) { return each.value("endsWave", false); });
    Require(endings == 1, "a wave is ended by enemies, stones, a boss or a set piece: exactly one");
    // Row i of one table belongs to row i of the other, and the loop below relies on it.
    Require(wave.enemies.size() == wave.paths.size(), "the two enemy tables differ in length");

    const int hpBonus = container.value("enemies", Json::object()).value("hpBonus", 0);
    for (std::size_t row = 0; row < wave.enemies.size(); ++row) {
        CheckEnemy(row, wave.enemies[row], wave.paths[row], hpBonus);
    }
    for (std::size_t row = 0; row < wave.stones.size(); ++row) {
        const Json& stone = wave.stones[row];
        const float slant = std::abs(container.at("stones").value("angle", 0.0f));
        RequireOfRow(row, stone.at("type") >= 1 && stone.at("type") <= 3, "stone types are 1 to 3");
        RequireOfRow(row, stone.at("speed") > 0 && slant <= STEEPEST_SLANT_DEGREES,
                     "stones must fall downward");
    }
}

}  // namespace levels
