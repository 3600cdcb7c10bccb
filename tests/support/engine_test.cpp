/*
 * Gives each test a fresh simulated run and steps the engine by count, by simulated seconds or
 * until a condition holds, while a log listener collects lines for WasLogged.
 */
#include "support/engine_test.h"

#include <algorithm>

#include "drive/simulation.h"
#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/store/store.h"

EngineTest::EngineTest() {
    Simulation().Begin(scratch.Path());
    Log::SetListener([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
}

EngineTest::~EngineTest() {
    for (const std::string& fault : TakeFaults()) {
        ADD_FAILURE() << "Unexpected fault: " << fault;
    }
    Store::Close();
    // The listener captures this fixture, so it must be gone before the fixture is; until here it
    // still receives what closing the store logs.
    Log::SetListener({});
}

void EngineTest::TearDown() {
    Engine::Shutdown();
}

void EngineTest::Step(int count) {
    for (int step = 0; step < count; ++step) {
        Engine::Step();
    }
}

void EngineTest::Wait(double seconds) {
    Step(static_cast<int>(Simulation::StepsIn(seconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before each step, so one that already holds costs no step, and once
    // more after the last.
    for (std::int64_t left = Simulation::StepsIn(limitSeconds); left > 0 && !done(); --left) {
        Step();
    }
    return done();
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults = Log::Faults();
    Log::ClearFaults();
    return faults;
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(
        logLines, [text](const std::string& line) { return line.find(text) != line.npos; });
}
