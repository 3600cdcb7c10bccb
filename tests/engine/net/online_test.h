// The fixture of the online clients' tests: a fresh real server for each test, the engine stepped
// in real time while a test waits for what the server sends.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/net_value.h"
#include "server_process.h"
#include "support/engine_test.h"

class OnlineTest : public EngineTest {
protected:
    OnlineTest();
    void SetUp() override;
    void TearDown() override;

    // Steps the engine until done; false when half a minute was not enough.
    static bool Await(const std::function<bool()>& done);
    // Steps the engine for that much real time.
    static void Linger(double seconds);

    std::unique_ptr<ServerProcess> server;
};

// A table of every kind, nested, to show that each comes back as it went.
NetTable EveryKind();
// A value's text for comparing reports.
std::string Describe(const NetValue& value);
