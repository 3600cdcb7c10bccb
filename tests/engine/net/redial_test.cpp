// The online clients against two server processes on one Redis, one of which is killed: a client
// that lost its process is served by the other without a word to its listener, unless what it lost
// was a match room, which ends once.
#include <gmock/gmock.h>

#include "engine/net/chat_client.h"
#include "engine/net/room_client.h"
#include "engine/net/service_addresses.h"
#include "online_test.h"

using testing::ElementsAre;

namespace {

struct Listener : ChatListener, RoomListener {
    // Chat.
    void OnConnected() override { heard.push_back("connected"); }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnStateChanged(int state) override {
        wentAway |= state == static_cast<int>(ChatState::Connecting);
    }
    void OnPublicMessages(const std::string& channel, const std::vector<std::string>& senders,
                          const std::vector<std::string>& messages,
                          const std::vector<std::int64_t>&) override {
        for (std::size_t i = 0; i < senders.size(); ++i) {
            heard.push_back(channel + " " + senders[i].substr(10) + ": " + messages[i]);
        }
    }
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
        heard.push_back("subscribed " + channels.at(0));
    }
    void OnStatusUpdate(const std::string& user, int status, bool, const std::string&) override {
        heard.push_back("status " + user.substr(10) + " " + std::to_string(status));
    }
    // Matches.
    void OnConnectFailed(RoomCause) override { heard.push_back("connect failed"); }
    void OnConnectionFailed(RoomCause) override { heard.push_back("connection failed"); }
    void OnRoomLeft() override { heard.push_back("left room"); }
    void OnRoomJoined() override { heard.push_back("joined " + room.RoomName()); }
    void OnRoomJoinFailed(const std::string& reason) override {
        heard.push_back("join failed " + reason);
    }
    void OnEvent(std::uint8_t code, const NetValue&, int) override {
        heard.push_back("event " + std::to_string(code));
    }

    bool Heard(const std::string& line) const {
        return std::ranges::find(heard, line) != heard.end();
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    bool wentAway = false;
    ChatClient chat{static_cast<ChatListener&>(*this)};
    RoomClient room{static_cast<RoomListener&>(*this)};
};

class RedialTest : public OnlineTest {
protected:
    // Two processes on one Redis in place of the one server of the other online tests.
    void SetUp() override {
        redis = RedisProcess::StartForServers();
        if (!redis) {
            GTEST_SKIP() << RedisProcess::MISSING;
        }
        ASSERT_TRUE(redis->IsListening());
        for (auto* server : {&doomed, &lasting}) {
            *server = std::make_unique<ServerProcess>(
                std::vector<std::string>{"--redis", redis->Url(), "--heartbeat-ms", "500"});
            ASSERT_TRUE((*server)->IsListening());
        }
    }

    // The two addresses, the given one first.
    std::string Both(const ServerProcess& first) const {
        const ServerProcess& second = &first == doomed.get() ? *lasting : *doomed;
        return first.Url() + ", " + second.Url();
    }

    void Chat(Listener& who, const std::string& addresses, const std::string& identity) {
        who.chat.Connect(addresses, "vexmoor", "1.0", identity, ProofOf(identity.substr(0, 10)));
        ASSERT_TRUE(Await([&] { return who.chat.IsConnected(); }));
        ASSERT_TRUE(who.chat.Subscribe({"world"}, ChatClient::MAX_HISTORY));
        ASSERT_TRUE(Await([&] { return who.Heard("subscribed world"); }));
    }

    void Play(Listener& who, const std::string& addresses, const std::string& userId) {
        who.room.Connect(addresses, "1.0", userId, ProofOf(userId));
        ASSERT_TRUE(Await([&] { return who.room.IsConnectedAndReady(); }));
    }

    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ServerProcess> doomed;
    std::unique_ptr<ServerProcess> lasting;
};

TEST(ServiceAddressesTest, ListsTheUsableAddressesInOrderAndGoesRound) {
    ServiceAddresses addresses =
        ServiceAddresses::Parse(" ws://a:1,ws://b:2  nonsense, ws://c:99999 ws://d:4");
    ASSERT_EQ(addresses.Size(), 3U);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        seen.push_back(addresses.Current().host);
        addresses.Next();
    }
    EXPECT_THAT(seen, ElementsAre("a", "b", "d", "a"));
    EXPECT_TRUE(ServiceAddresses::Parse("").Empty());
    EXPECT_EQ(ServiceAddresses::Parse("").Current().port, 0);
}

TEST_F(RedialTest, AChatUserOfAKilledProcessIsServedByAnotherWithNothingLostOrShownTwice) {
    Listener anna, ben;
    Chat(anna, Both(*doomed), "AAAAAAAAAAAnna");
    Chat(ben, lasting->Url(), "BBBBBBBBBBBen");
    ASSERT_TRUE(anna.chat.AddFriends({"BBBBBBBBBB"}));
    ASSERT_TRUE(ben.chat.Publish("world", "one"));
    ASSERT_TRUE(Await([&] { return anna.Heard("world Ben: one"); }));
    anna.Take();

    doomed->Kill();
    ASSERT_TRUE(Await([&] { return anna.wentAway && anna.chat.IsConnected(); }));
    // Ben's next words come after its new connection has taken the channel and the friend
    // again: once its status is in, so is the rest.
    ASSERT_TRUE(Await([&] { return anna.Heard("status Ben 2"); }));
    ASSERT_TRUE(ben.chat.Publish("world", "two"));
    ASSERT_TRUE(ben.chat.SetOnlineStatus(7));
    ASSERT_TRUE(Await([&] { return anna.Heard("status Ben 7"); }));
    Linger(0.3);
    // Nothing said it went, the history gave back nothing already shown, and what followed came.
    EXPECT_THAT(anna.Take(), ElementsAre("status Ben 2", "world Ben: two", "status Ben 7"));
}

TEST_F(RedialTest, OnlyTheMatchOnTheKilledProcessEndsAndItEndsOnce) {
    // Two matches, one on each process (each new room goes to the one with fewer), each with one
    // player whose hub is on the process to be killed.
    Listener hosts[2], guests[2];
    for (int match = 0; match < 2; ++match) {
        Play(hosts[match], Both(*doomed), "host" + std::to_string(match));
        Play(guests[match], Both(*lasting), "guest" + std::to_string(match));
        const std::string name = "duel" + std::to_string(match);
        ASSERT_TRUE(hosts[match].room.CreateRoom(name, {.maxPlayers = 2}));
        ASSERT_TRUE(Await([&] { return hosts[match].Heard("joined " + name); }));
        ASSERT_TRUE(guests[match].room.JoinRoom(name));
        ASSERT_TRUE(Await([&] { return guests[match].Heard("joined " + name); }));
    }
    for (Listener& each : hosts) {
        each.Take();
    }
    for (Listener& each : guests) {
        each.Take();
    }

    doomed->Kill();
    ASSERT_TRUE(Await([&] {
        return std::ranges::any_of(hosts, [](const Listener& host) { return !host.heard.empty(); });
    }));
    Linger(1.5);
    const int lost = hosts[0].heard.empty() ? 1 : 0;
    const int kept = 1 - lost;
    for (Listener* each : {&hosts[lost], &guests[lost]}) {
        EXPECT_THAT(each->Take(), ElementsAre("connection failed", "left room", "disconnected"));
    }
    // The other match goes on, its host's hub found again on the living process.
    ASSERT_TRUE(hosts[kept].room.RaiseEvent(3, NetValue(true)));
    ASSERT_TRUE(guests[kept].room.RaiseEvent(4, NetValue(true)));
    ASSERT_TRUE(
        Await([&] { return hosts[kept].Heard("event 4") && guests[kept].Heard("event 3"); }));
    EXPECT_THAT(hosts[kept].Take(), ElementsAre("event 4"));
    EXPECT_THAT(guests[kept].Take(), ElementsAre("event 3"));
    ASSERT_TRUE(hosts[kept].room.LeaveRoom(false));
    ASSERT_TRUE(Await([&] { return hosts[kept].room.IsConnectedAndReady(); }));

    // Who lost the match connects again, to whichever process answers.
    Play(hosts[lost], Both(*doomed), "host" + std::to_string(lost));
    EXPECT_THAT(hosts[lost].Take(), ElementsAre("connected"));
}

}  // namespace
