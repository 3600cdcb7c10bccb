// The fixture for tests that step the engine: simulated clocks, seed 1, a profile in memory and a
// throwaway persistent folder. A fault that the test does not take makes it fail.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "drive/temporary_folder.h"

class EngineTest : public testing::Test {
public:
    static void Step(int count = 1);
    /// Steps that much real time, rounded up to whole steps.
    static void Wait(double seconds);
    /// False when the time ran out first.
    static bool StepUntil(const std::function<bool()>& done, double limitSeconds = 30);

    /// The faults since the last call, for a test that expects some.
    static std::vector<std::string> TakeFaults();

protected:
    EngineTest();
    /// Shuts the engine down while the members of a derived fixture still live. An override of
    /// this must call it.
    void TearDown() override;

    /// Whether any line of the log so far, at any level, contains the text.
    bool WasLogged(std::string_view text) const;

    ~EngineTest() override;

    TemporaryFolder scratch;

private:
    std::vector<std::string> logLines;
};
