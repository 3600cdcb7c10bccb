// The made-up machine that the driver and the tests run on. Everything that could differ between
// two runs is handed in here, so one seed and one script always give one run.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

#include "engine/platform/date_time.h"

struct Simulation {
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{720, 1280};
    /// A Thursday. The time zone is UTC.
    DateTime date{2030, 1, 31, 12, 0, 0};

    /// The game's files go to `persistentFolder`, never to the user's own.
    void Begin(const std::string& persistentFolder) const;

    /// The whole steps that this much real time takes.
    static std::int64_t StepsIn(double seconds);
};
