/*
 * Works out who flies where and when. For a formation, PlacesOf turns the picture and the rings
 * into places, TurnOf gives each a sort key, and the sorted position then sets the delay and,
 * through SideOf, the side that an enemy comes from. A stream has no places to hold: its path is
 * laid once per lane and side, and the enemies on it differ in delay and leadership.
 */
#include "levels/flights.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace levels {
namespace {

constexpr Vector2 CELL{0.42f, 0.78f};
constexpr float ON_THE_AXIS = 0.05f;

struct Place {
    Vector2 position;
    bool leader = false;
    int band = 0;
    float turn = 0;
};

Vector2 ToVector(Point point) {
    return {point[0], point[1]};
}

// Counts from the first, so 5 picks 0, 5, 10 and so on. Testing `every` first keeps a 0 out of the
// modulo.
bool IsLeader(int index, int every) {
    return every > 0 && index % every == 0;
}

std::vector<Place> PlacesOf(const Formation& formation) {
    std::vector<Place> places;
    const Vector2 centre = ToVector(formation.centre);
    const auto rows = static_cast<int>(formation.picture.size());
    for (int row = 0; row < rows; ++row) {
        const std::string& line = formation.picture[row];
        const auto columns = static_cast<int>(line.size());
        for (int column = 0; column < columns; ++column) {
            if (line[column] != '.') {
                // Each line is centred by its own length, dots included, so padding one end shifts
                // its enemies sideways. The two in "o.o" land 0.42 to either side of the centre.
                const Vector2 cell{column - (columns - 1) / 2.0f, (rows - 1) / 2.0f - row};
                places.push_back({centre + cell * CELL, line[column] == 'X', row});
            }
        }
    }
    // Rings take the band numbers after the picture's rows, so a ring never shares a band with a
    // row.
    int band = rows;
    for (const Ring& ring : formation.rings) {
        // On a whole circle the last place must not come round onto the first.
        const int steps = ring.sweep == 360 ? ring.count : std::max(ring.count - 1, 1);
        for (int i = 0; i < ring.count; ++i) {
            // Five places on an arc of 180 degrees stand at 0, 45, 90, 135 and 180; eight on a
            // whole circle stand 45 apart. The minimum of one step keeps a lone place on an arc
            // from dividing by zero.
            const float share = static_cast<float>(i) / steps;
            const Vector2 spoke =
                Heading(ring.from + ring.sweep * share) * (ring.radius + ring.growth * share);
            places.push_back(
                {centre + ToVector(ring.centre) + spoke, IsLeader(i, ring.leaders), band});
        }
        ++band;
    }
    return places;
}

// Lower keys fly first. In "front", rows 0.78 apart differ by 7.8, so the lowest row leads and,
// within it, the enemy nearest the middle.
float TurnOf(Vector2 position, const std::string& order, RandomSource& random) {
    // The whole table is built on each call, so the random number is drawn whichever order is
    // asked for.
    const std::map<std::string, float> turns{
        {"listed", 0},
        {"front", position.y * 10 + std::abs(position.x)},
        {"across", position.x * 10 + position.y},
        {"inside", std::abs(position.x) * 10 + position.y},
        {"outside", -std::abs(position.x) * 10 + position.y},
        {"shuffled", random.Float(0, 1)},
    };
    if (!turns.contains(order)) {
        throw std::invalid_argument(fmt::format("unknown order '{}'", order));
    }
    return turns.at(order);
}

/// 1 for the right and -1 for the left.
float SideOf(Vector2 position, int index, const std::string& side) {
    const float alternate = index % 2 == 0 ? 1 : -1;
    // An enemy on the axis has no side of its own, so it takes one by its number in the flying
    // order.
    const float own = std::abs(position.x) < ON_THE_AXIS ? alternate : std::copysign(1, position.x);
    const std::map<std::string, float> sides{
        {"own", own}, {"opposite", -own}, {"alternate", alternate}, {"one", 1}};
    if (!sides.contains(side)) {
        throw std::invalid_argument(fmt::format("unknown side '{}'", side));
    }
    return sides.at(side);
}

}  // namespace

std::vector<Flight> FlightsOf(const Formation& formation, const Entry& entry,
                              RandomSource& random) {
    std::vector<Place> places = PlacesOf(formation);
    for (Place& place : places) {
        place.turn = TurnOf(place.position, entry.order, random);
    }
    // Stable, so that equal keys, as in "listed", keep the order of PlacesOf.
    std::ranges::stable_sort(places, {}, &Place::turn);

    std::vector<Flight> flights;
    for (const Place& place : places) {
        const auto index = static_cast<int>(flights.size());
        const float side = SideOf(place.position, index, entry.side);
        Flight flight{.curved = entry.curved, .leader = place.leader, .band = place.band};
        for (const Point& point : entry.via) {
            const float origin = entry.relative ? place.position.x : 0;
            // For a place at x = -1.2 on side -1, a via x of 2 becomes -3.2 when relative and -2
            // when not. The y is taken as it stands either way.
            flight.path.emplace_back(origin + point[0] * side, point[1]);
        }
        flight.path.push_back(place.position);
        flight.delay = entry.gap * static_cast<float>(index);
        flight.seconds = PathLength(flight.path) / entry.speed;
        flights.push_back(std::move(flight));
    }
    return flights;
}

std::vector<Flight> FlightsOf(const Stream& stream) {
    std::vector<Flight> flights;
    int band = 0;
    for (const float lane : stream.lanes) {
        for (const float side : stream.mirrored ? std::vector{1.0f, -1.0f} : std::vector{1.0f}) {
            Flight flight{.curved = stream.curved, .loops = true, .band = band++};
            for (const Point& point : stream.path) {
                // The lane is added before mirroring, so the left path is an exact mirror image: x
                // = 1 in lane 0.5 gives 1.5 and -1.5.
                flight.path.emplace_back((point[0] + lane) * side, point[1]);
            }
            flight.seconds = PathLength(flight.path) / stream.speed;
            for (int i = 0; i < stream.count; ++i) {
                // Half a beat late, the two sides thread through each other instead of colliding.
                flight.delay = stream.gap * (static_cast<float>(i) + (side < 0 ? 0.5f : 0));
                flight.leader = IsLeader(i, stream.leaders);
                // Stores a copy, because the next enemy reuses this flight with another delay.
                flights.push_back(flight);
            }
        }
    }
    return flights;
}

}  // namespace levels
