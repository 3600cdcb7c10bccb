// The chat panel through a real server that is killed and started again on one Redis: the player
// reconnects from the dialog, the history comes back, and the world view shows each message once.

#include "community/chat/chat_handler.h"
#include "community/chat/message_data.h"
#include "drive/online.h"
#include "engine/net/chat_client.h"
#include "engine/net/server_process.h"
#include "support/game_test.h"

namespace {

// Another player, on the engine's own chat client, who talks on the world channel.
struct Talker : ChatListener {
    void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {
        subscribed = true;
    }
    void Say(const std::string& channel, const std::string& text) {
        client.Publish(channel, MessageData(MessageCmd::Chat, text).ToMessage());
    }
    bool subscribed = false;
    ChatClient client{*this};
};

class ChatReconnectTest : public GameTest {
protected:
    void SetUp() override {
        redis = RedisProcess::StartForServers();
        if (!redis) {
            GTEST_SKIP() << RedisProcess::MISSING;
        }
        ASSERT_TRUE(redis->IsListening());
        port = std::to_string(FreePort());
        StartServer();
        GoOnline({.server = server->Url()}, driver);
    }

    void StartServer() {
        server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--port", port, "--redis", redis->Url()});
        ASSERT_TRUE(server->IsListening());
    }

    // Steps the game until done, for at most half a minute of real time.
    bool Await(const std::function<bool()>& done) {
        for (int turn = 0; turn < 600 && !done(); ++turn) {
            Run("wait 0.05");
        }
        return done();
    }

    // Another player comes online and hears the world channel.
    void Join(Talker& talker, const std::string& world) {
        talker.client.Connect(server->Url(), "vexmoor", "1.0", "OTHERXXXXXVega",
                              ProofOf("OTHERXXXXX"));
        ASSERT_TRUE(Await([&] { return talker.client.IsConnected(); }));
        ASSERT_TRUE(talker.client.Subscribe({world}, 0));
        ASSERT_TRUE(Await([&] { return talker.subscribed; }));
    }

    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ServerProcess> server;
    std::string port;
};

TEST_F(ChatReconnectTest, AfterTheServerCameBackTheWorldViewShowsEachMessageOnce) {
    Run("set firstTutorialPass 1\nset chatId \"MEMEMEMEME\"\nset NameUser \"Nova\"\nstart\n"
        "wait 5\ntap showButton\nuntil chat connected 90");
    const std::string world = ChatHandler::Instance().DefaultChannelToJoint().at(0).ToChannelInfo();
    Talker vega;
    Join(vega, world);
    for (const char* text : {"one", "two", "three"}) {
        vega.Say(world, text);
    }
    Run("until row \"world Vega: one|two|three\" 30");

    server->Kill();
    Run("until text \"Reconnect?\" 30");
    StartServer();
    Run("tap YesButton\nuntil chat connected 60\nwait 1");
    EXPECT_EQ(Run("chat rows world"), "Vega: one|two|three");

    // Vega comes back too, and what follows joins the rows once.
    Talker back;
    Join(back, world);
    back.Say(world, "four");
    Run("until row \"world Vega: one|two|three|four\" 30\nwait 1");
    EXPECT_EQ(Run("chat rows world"), "Vega: one|two|three|four");
}

}  // namespace
