// Expands one wave of a recipe, such as "wedge+pincer+shields", into its container and tables.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/json.h"
#include "levels/library.h"

namespace levels {

/// An enemy that neither fires, dives nor chases must end its path at this height or lower. Above
/// it the heads-up display covers the screen and a straggler is easily overlooked, so the player
/// would have to hunt it with nothing drawing the eye. World units; the screen's top is at 6.4.
constexpr float HIGHEST_QUIET_PLACE = 4.4f;

/// What a wave takes from its level.
struct WaveSetting {
    /// The container's name, which also seeds the wave's draws.
    std::string name;
    Strength strength;
    std::vector<int> looks{0};
    /// From 1.
    int number = 1;
    int waveCount = 10;
};

struct BakedWave {
    Json container = Json::object();
    Json enemies = Json::array();
    Json paths = Json::array();
    Json stones = Json::array();
};

/// Throws for a name that the library lacks, and for pieces that cannot go together.
BakedWave MakeWave(const Library& library, const std::vector<std::string>& pieces,
                   const WaveSetting& setting);

}  // namespace levels
