// The match and chat service out of reach while the device is online: a port that refuses, and
// a server that takes the connection and never says a word. The player hears so, can leave at
// any moment, and pays nothing.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "drive/online.h"
#include "engine/net/room_link.h"
#include "engine/net/server_process.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "support/game_test.h"

namespace {

// A loopback port of the test's own. One that listens takes connections into its backlog and
// never reads them; one that does not refuses them.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listens) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            (!listens || listen(socket, BACKLOG) == 0) &&
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port = ntohs(address.sin_port);
        }
    }
    ~LoopbackPort() { close(socket); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;

    std::string Url() const { return fmt::format("ws://127.0.0.1:{}", port); }

private:
    static constexpr int BACKLOG = 64;
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
};

class UnreachableServiceTest : public GameTest {
protected:
    void Begin(const std::string& url) {
        // The service gives up on a silent server after 10 s of real time; the game's answer to
        // that is the same at any length.
        RoomLink::SetJoinLimit(std::chrono::seconds(2));
        GoOnline({.server = url, .pace = 10}, driver);
        Run("set firstTutorialPass 1\nset Level 20\nset Gold 50000\nset chatId \"MEMEMEMEME\"\n"
            "set NameUser \"Nova\"\nstart");
    }
    void TearDown() override {
        RoomLink::SetJoinLimit(RoomLink::JOIN_LIMIT);
        GameTest::TearDown();
    }

    LoopbackPort silent{true};
    LoopbackPort refusing{false};
};

class RefusedOrSilent : public UnreachableServiceTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Begin(GetParam() ? silent.Url() : refusing.Url()); }
};

TEST_P(RefusedOrSilent, TheSearchSaysSoAndLeavesThePlayerInTheLobbyWithTheStake) {
    for (const char* room : {"quick", "code"}) {
        Run(fmt::format("match {} 2 gold 2000\nuntil text \"cannot be reached\" 40", room));
        EXPECT_EQ(Run("get Gold"), "50000") << room;
        Run("tap OK\nuntil scene EndLessChose 5");
    }
}

TEST_P(RefusedOrSilent, TheChatSaysItCannotBeReachedRatherThanLost) {
    Run("tap showButton\nuntil text \"The chat cannot be reached\" 40");
    Run("expect no text \"was lost\"");
}

INSTANTIATE_TEST_SUITE_P(Service, RefusedOrSilent, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Silent" : "Refused";
                         });

TEST_F(UnreachableServiceTest, LeaveAndBackWorkWhileTheJoinStillWaits) {
    Begin(silent.Url());
    for (const char* way : {"tap btnLeave", "back"}) {
        Run(fmt::format("match code 2 gold 2000\nwait 0.5\n{}\nuntil scene EndLessChose 2\nwait 40",
                        way));
        EXPECT_EQ(Run("expect no popup DialogConfirm\nget Gold"), "50000") << way;
    }
}

// At the service's own limits, a server that takes the connection and never answers is reported
// inside 10 s of real time from the player's asking, by the match search and by the chat.
class SilentAtItsLimits : public UnreachableServiceTest,
                          public testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(SilentAtItsLimits, IsReportedWithinTenSeconds) {
    Begin(silent.Url());
    RoomLink::SetJoinLimit(RoomLink::JOIN_LIMIT);
    const auto [ask, text] = GetParam();
    const auto asked = std::chrono::steady_clock::now();
    Run(fmt::format("{}\nuntil text \"{}\" 150", ask, text));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(10)) << ask;
}

INSTANTIATE_TEST_SUITE_P(Service, SilentAtItsLimits,
                         testing::Values(std::pair{"match quick 2 gold 2000", "cannot be reached"},
                                         std::pair{"tap showButton",
                                                   "The chat cannot be reached"}));

// A server that let the player in and then stops answering, with a room asked for: leaving does
// not wait for the answer, nor for the connection to be given up on, and nothing is charged.
TEST_F(UnreachableServiceTest, LeaveAndBackWorkWhileARequestWaitsForItsAnswer) {
    if (!ServerProcess::IsAvailable()) {
        GTEST_SKIP() << "This needs the server of the source tree";
    }
    ServerProcess server;
    ASSERT_TRUE(server.IsListening());
    Begin(server.Url());
    for (const char* way : {"tap btnLeave", "back"}) {
        server.Resume();
        Run("match code 2 gold 2000");
        MatchService& service = PvPSkeinEventHandler::Instance().Service();
        for (int turn = 0; turn < 3000 && !service.InRoom(); ++turn) {
            Run("wait 0.05");
        }
        ASSERT_TRUE(service.InRoom()) << way;
        Run("tap btnLeave\nuntil scene EndLessChose 10");
        server.Pause();
        Run(fmt::format("match code 2 gold 2000\nwait 0.5\n{}\nuntil scene EndLessChose 2\nwait 3",
                        way));
        EXPECT_EQ(Run("expect no popup DialogConfirm\nget Gold"), "50000") << way;
    }
    server.Resume();
}

}  // namespace
