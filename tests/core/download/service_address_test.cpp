/*
 * Goes through a table of settings and server addresses and compares what ServiceAddress makes of
 * each pair. Both values live in the shared Config, so they are saved first and put back
 * afterwards.
 */
#include "core/download/service_address.h"

#include <gtest/gtest.h>

#include "engine/platform/config.h"

namespace {

TEST(ServiceAddressTest, ARouteIsAskedOfTheGameServerAndAWholeAddressStands) {
    struct Case {
        std::string setting;
        std::string server;
        std::string address;
    };
    // A route takes the server's host and port, with ws turned into http and the server's own path
    // dropped: /rooms gives way to /time. A whole address needs no server. An empty setting, a
    // route without a server and a route with a wss server all give an empty address.
    const std::vector<Case> cases{
        {"/time", "ws://127.0.0.1:2567", "http://127.0.0.1:2567/time"},
        {"/time", "ws://play.vexmoor.test:4000/rooms", "http://play.vexmoor.test:4000/time"},
        {"https://time.vexmoor.test/", "ws://127.0.0.1:2567", "https://time.vexmoor.test/"},
        {"https://time.vexmoor.test/", "", "https://time.vexmoor.test/"},
        {"/time", "", ""},
        {"/time", "wss://play.vexmoor.test", ""},
        {"", "ws://127.0.0.1:2567", ""},
    };
    const std::string builtInTime = Config::GetString("time.url");
    const std::string builtInServer = Config::GetString("services.url");
    for (const Case& each : cases) {
        Config::Set("time.url", each.setting);
        Config::Set("services.url", each.server);
        EXPECT_EQ(ServiceAddress("time.url"), each.address) << each.setting << " " << each.server;
    }
    Config::Set("time.url", builtInTime);
    Config::Set("services.url", builtInServer);
}

}  // namespace
