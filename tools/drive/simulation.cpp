#include "drive/simulation.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"

void Simulation::Begin(const std::string& persistentFolder) const {
    Random::Seed(seed);
    Clock::Simulate(date);
    Screen::SetPixelSize(screenSize);
    Files::SetPersistentFolder(persistentFolder);
}

std::int64_t Simulation::StepsIn(double seconds) {
    // Keeps 0.1f, which is a little over a tenth, from costing a seventh step.
    constexpr double ROUNDING_SLACK_STEPS = 1e-3;
    return std::llround(std::ceil(seconds * Time::STEPS_PER_SECOND - ROUNDING_SLACK_STEPS));
}
