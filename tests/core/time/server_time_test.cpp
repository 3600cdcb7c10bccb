// The shared clock on a machine that reaches no time server outside, only a real game server.
#include <chrono>
#include <optional>

#include "core/time/asyn_date_time.h"
#include "core/time/time_from_to_google.h"
#include "engine/net/http.h"
#include "engine/net/server_process.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "support/game_test.h"
#include "support/real_time.h"

namespace {

DateTime RealUtcNow() {
    const auto since1970 = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromEpochMilliseconds(since1970.count()).WithKind(DateTimeKind::Utc);
}

class ServerTimeTest : public GameTest {
protected:
    void SetUp() override {
        if (!ServerProcess::IsAvailable()) {
            GTEST_SKIP() << "The server is not in this source tree";
        }
        server.emplace();
        ASSERT_TRUE(server->IsListening());
        Http::UseNetwork(true);
        Config::Set("services.url", server->Url());
        // A device clock that is far off, so that only the server's time can put it right.
        Clock::Simulate(RealUtcNow().AddDays(-400), TimeSpan::FromHours(7));
    }

    std::optional<ServerProcess> server;
};

TEST_F(ServerTimeTest, TheSharedClockGetsItsTimeFromTheGameServerWhenNothingOutsideAnswers) {
    // Nothing listens on port 1: the time server is refused, as on a machine kept off the world.
    Config::Set("time.url", "http://127.0.0.1:1/");

    AsynDateTime& shared = AsynDateTime::Instance();
    int ticks = 0;
    shared.OnTick.Add(shared, [&](DateTime) { ++ticks; });
    shared.AsynInternetTime();
    ASSERT_TRUE(PollInRealTime([] { Step(); }, [&] { return shared.IsSynchronised(); }));
    EXPECT_LT((AsynDateTime::Now() - RealUtcNow()).Abs().TotalSeconds(), 5);
    Wait(2);
    EXPECT_GE(ticks, 1);
}

// As for a player who points the game at a server of their own, and at nothing else.
TEST_F(ServerTimeTest, TheBuiltInSettingsTakeBothClocksFromTheGameServerThatTheyName) {
    const TimeFromToGoogle& trusted = TimeFromToGoogle::Instance();
    AsynDateTime& shared = AsynDateTime::Instance();
    shared.AsynInternetTime();
    const auto bothRead = [&] { return trusted.hasTimeGoogle && shared.IsSynchronised(); };
    ASSERT_TRUE(PollInRealTime([] { Step(); }, bothRead));
    EXPECT_LT((trusted.TimeGoogle() - RealUtcNow()).Abs().TotalSeconds(), 5);
    EXPECT_LT((AsynDateTime::Now() - RealUtcNow()).Abs().TotalSeconds(), 5);
    std::string origin = server->Url();
    origin.replace(0, 2, "http");
    EXPECT_TRUE(WasLogged("reaching " + origin));
}

}  // namespace
