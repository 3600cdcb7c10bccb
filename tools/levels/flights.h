// Turns a formation or a stream into the flight of each of its enemies.
#pragma once

#include <vector>

#include "engine/math/random.h"
#include "levels/library.h"

namespace levels {

struct Flight {
    std::vector<Vector2> path;
    bool curved = true;
    bool loops = false;
    bool leader = false;
    /// Enemies of one band share a look: a row, a ring or one side of a stream.
    int band = 0;
    float delay = 0;
    float seconds = 0;
};

std::vector<Flight> FlightsOf(const Formation& formation, const Entry& entry, RandomSource& random);
std::vector<Flight> FlightsOf(const Stream& stream);

}  // namespace levels
