// The fixture for tests of the game: an EngineTest with the settings loaded, the catalog registered
// and the driver at hand. No scene is loaded until the test asks for one.
#pragma once

#include <sstream>
#include <string>

#include "app/catalog.h"
#include "app/launch.h"
#include "drive/driver.h"
#include "drive/simulation.h"
#include "support/engine_test.h"

class GameTest : public EngineTest {
protected:
    GameTest() {
        LoadSettings({});
        RegisterCatalog();
    }

    /// Boots as the game does, until the first scene after start-up has had its first frame.
    void Start() { Run("start"); }

    /// Runs driver commands and answers what they print, with no final line break. A command that
    /// fails throws, which ends the test.
    std::string Run(const std::string& script) {
        printed.clear();
        std::istringstream lines(script);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            driver.RunLine(line, number);
        }
        return fmt::to_string(fmt::join(printed, "\n"));
    }

    Driver driver{[this](std::string_view line) { printed.emplace_back(line); }, Simulation().seed};

private:
    std::vector<std::string> printed;
};
