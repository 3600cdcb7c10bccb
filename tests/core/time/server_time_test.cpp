// The shared clock on a machine that reaches no time server outside, only a real game server.
#include <chrono>

#include "core/time/asyn_date_time.h"
#include "engine/net/http.h"
#include "engine/net/server_process.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "support/game_test.h"
#include "support/real_time.h"

namespace {

class ServerTimeTest : public GameTest {};

DateTime RealUtcNow() {
    const auto since1970 = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromEpochMilliseconds(since1970.count()).WithKind(DateTimeKind::Utc);
}

TEST_F(ServerTimeTest, TheSharedClockGetsItsTimeFromTheGameServerWhenNothingOutsideAnswers) {
    if (!ServerProcess::IsAvailable()) {
        GTEST_SKIP() << "The server is not in this source tree";
    }
    const ServerProcess server;
    ASSERT_TRUE(server.IsListening());
    Http::UseNetwork(true);
    // Nothing listens on port 1: the time server is refused, as on a machine kept off the world.
    Config::Set("time.url", "http://127.0.0.1:1/");
    Config::Set("services.url", server.Url());
    // A device clock that is far off, so that only the server's time can put it right.
    Clock::Simulate(RealUtcNow().AddDays(-400), TimeSpan::FromHours(7));

    AsynDateTime& shared = AsynDateTime::Instance();
    int ticks = 0;
    shared.OnTick.Add(shared, [&](DateTime) { ++ticks; });
    shared.AsynInternetTime();
    ASSERT_TRUE(PollInRealTime([] { Step(); }, [&] { return shared.IsSynchronised(); }));
    EXPECT_LT((AsynDateTime::Now() - RealUtcNow()).Abs().TotalSeconds(), 5);
    Wait(2);
    EXPECT_GE(ticks, 1);
}

}  // namespace
