/*
 * Drives real chat clients against a test server and compares what each one's listener was told,
 * line by line and in order. A Chatter turns every callback into a line of text; a test acts
 * through its client, awaits the line that proves the server has answered, then takes the lines
 * and compares them. Connect and Subscribe in the fixture wait for their own confirmation, so a
 * test can build on them at once. Identities start with a ten-character id, and the rest is a
 * display name.
 */
#include "engine/net/chat_client.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>

#include "online_test.h"

using testing::ElementsAre;

namespace {

// A chat user: a client and everything its listener heard, one line a report.
struct Chatter : ChatListener {
    explicit Chatter(std::string identity) : identity(std::move(identity)) {}

    void OnConnected() override { heard.push_back("connected"); }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnIdRefused() override { heard.push_back("id refused"); }
    void OnPublicMessages(const std::string& channel, const std::vector<std::string>& senders,
                          const std::vector<std::string>& messages,
                          const std::vector<std::int64_t>& times) override {
        // The three lists run in parallel, one entry a message. A text without a time is stored as
        // -1, which fails the later check against the clock. Equal texts share one entry in
        // sentAt, so texts whose times matter must differ.
        for (std::size_t i = 0; i < senders.size(); ++i) {
            heard.push_back(channel + " " + senders[i] + ": " + messages[i]);
            sentAt[messages[i]] = i < times.size() ? times[i] : -1;
        }
    }
    void OnPrivateMessage(const std::string& sender, const std::string& message,
                          const std::string& channel) override {
        heard.push_back("private " + channel + " " + sender + ": " + message);
    }
    void OnSubscribed(const std::vector<std::string>& channels,
                      const std::vector<bool>& results) override {
        // Only the first channel is reported, which is enough because the tests name one channel
        // in each call. An empty list would throw from at().
        heard.push_back("subscribed " + channels.at(0) + (results.at(0) ? " yes" : " no"));
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override {
        heard.push_back("unsubscribed " + channels.at(0));
    }
    void OnStatusUpdate(const std::string& user, int status, bool, const std::string&) override {
        heard.push_back("status " + user + " " + std::to_string(status));
    }

    bool Heard(const std::string& line) const {
        return std::ranges::find(heard, line) != heard.end();
    }
    // Hands over the lines and leaves the list empty, so the next comparison sees only what came
    // afterwards.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::string identity;
    std::vector<std::string> heard;
    // When the server says each text was sent, by the text.
    std::map<std::string, std::int64_t> sentAt;
    // Declared last so that it is destroyed first: the lists its callbacks write to are then still
    // alive.
    ChatClient client{*this};
};

class ChatClientTest : public OnlineTest {
protected:
    void Connect(Chatter& chatter) {
        // The proof is made from the first ten characters alone, so two identities that differ
        // only in the name after them carry the same proof.
        chatter.client.Connect(server->Url(), "vexmoor", "1.0", chatter.identity,
                               ProofOf(chatter.identity.substr(0, 10)));
        ASSERT_TRUE(Await([&] { return chatter.client.IsConnected(); }));
        // Drops the lines of the login itself, so that each test starts from an empty list.
        chatter.Take();
    }

    void Subscribe(Chatter& chatter, const std::string& channel,
                   int history = ChatClient::MAX_HISTORY) {
        ASSERT_TRUE(chatter.client.Subscribe({channel}, history));
        ASSERT_TRUE(Await([&] { return chatter.Heard("subscribed " + channel + " yes"); }));
    }
};

TEST_F(ChatClientTest, ASubscriberGetsTheLastThirtyOldestFirstThenWhatFollows) {
    Chatter anna("AAAAAAAAAAAnna"), ben("BBBBBBBBBBBen");
    Connect(anna);
    Connect(ben);
    Subscribe(anna, "world");
    const auto wallSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const std::int64_t before = wallSeconds();
    for (int i = 1; i <= 35; ++i) {
        ASSERT_TRUE(anna.client.Publish("world", "m" + std::to_string(i)));
    }
    // Once the sender has heard m35, all 35 messages are with the server, so what the second user
    // gets on subscribing is history and not a mix with live messages.
    ASSERT_TRUE(Await([&] { return anna.Heard("world AAAAAAAAAAAnna: m35"); }));
    Subscribe(ben, "world");
    // One line for the subscription and 30 of history make 31. Of 35 messages the last 30 are m6
    // to m35.
    ASSERT_TRUE(Await([&] { return ben.heard.size() == 31; }));
    std::vector<std::string> expected = {"subscribed world yes"};
    for (int i = 6; i <= 35; ++i) {
        expected.push_back("world AAAAAAAAAAAnna: m" + std::to_string(i));
    }
    EXPECT_EQ(ben.Take(), expected);
    // Each message carries the moment the server took it in, the history the same as live.
    EXPECT_GE(anna.sentAt.at("m35"), before);
    // The server's time must lie between the two readings of the clock, taken before the first
    // publish and after the last arrival, in whole seconds.
    EXPECT_LE(anna.sentAt.at("m35"), wallSeconds());
    EXPECT_EQ(ben.sentAt.at("m35"), anna.sentAt.at("m35"));
    EXPECT_EQ(ben.sentAt.at("m6"), anna.sentAt.at("m6"));

    // A publish reaches every subscriber, the sender too, and the texts are not touched.
    anna.Take();
    ASSERT_TRUE(ben.client.Publish("world", "<b>ü</b>"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty() && !ben.heard.empty(); }));
    EXPECT_THAT(anna.Take(), ElementsAre("world BBBBBBBBBBBen: <b>ü</b>"));
    EXPECT_THAT(ben.Take(), ElementsAre("world BBBBBBBBBBBen: <b>ü</b>"));

    ASSERT_TRUE(ben.client.Unsubscribe({"world"}));
    ASSERT_TRUE(Await([&] { return ben.Heard("unsubscribed world"); }));
    Subscribe(ben, "quiet", 5);
    // The list was not emptied after the unsubscription, so both lines are there, and nothing
    // else: the new channel has no history to send.
    EXPECT_THAT(ben.Take(), ElementsAre("unsubscribed world", "subscribed quiet yes"));
}

TEST_F(ChatClientTest, APrivateMessageReachesBothEndsOrOnlyTheSenderWhenTheOtherIsAway) {
    Chatter anna("AAAAAAAAAAAnna"), ben("BBBBBBBBBBBen");
    Connect(anna);
    Connect(ben);
    // The ten-character id is enough to address someone. The channel comes back with full
    // identities, and each end sees its own name first in it.
    ASSERT_TRUE(anna.client.SendPrivateMessage("BBBBBBBBBB", "hi"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty() && !ben.heard.empty(); }));
    EXPECT_THAT(anna.Take(),
                ElementsAre("private AAAAAAAAAAAnna:BBBBBBBBBBBen AAAAAAAAAAAnna: hi"));
    EXPECT_THAT(ben.Take(), ElementsAre("private BBBBBBBBBBBen:AAAAAAAAAAAnna AAAAAAAAAAAnna: hi"));

    // Nobody has connected under this id, yet the sender still gets the message back, with the
    // recipient named just as it was given.
    ASSERT_TRUE(anna.client.SendPrivateMessage("CCCCCCCCCCCleo", "anyone?"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty(); }));
    EXPECT_THAT(anna.Take(),
                ElementsAre("private AAAAAAAAAAAnna:CCCCCCCCCCCleo AAAAAAAAAAAnna: anyone?"));
    // The call itself turns down a recipient this short, so there is no report to wait for.
    EXPECT_FALSE(anna.client.SendPrivateMessage("short", "x"));
}

TEST_F(ChatClientTest, FriendsHearEachStatusFromTheFirstReportUntilRemoved) {
    Chatter anna("AAAAAAAAAAAnna"), ben("BBBBBBBBBBBen");
    Connect(anna);
    Connect(ben);
    ASSERT_TRUE(anna.client.AddFriends({"BBBBBBBBBB", "ZZZZZZZZZZ"}));
    ASSERT_TRUE(Await([&] { return anna.heard.size() == 2; }));
    // Each friend gets a first report, 2 for the one connected and 0 for the one who never was.
    // The latter is shown by the bare id, since no name is known for it.
    EXPECT_THAT(anna.Take(), ElementsAre("status BBBBBBBBBBBen 2", "status ZZZZZZZZZZ 0"));
    ASSERT_TRUE(ben.client.SetOnlineStatus(6));
    ASSERT_TRUE(Await([&] { return anna.Heard("status BBBBBBBBBBBen 6"); }));
    ben.client.Disconnect();
    ASSERT_TRUE(Await([&] { return anna.Heard("status BBBBBBBBBBBen 0"); }));
    EXPECT_TRUE(ben.Heard("disconnected"));
    ASSERT_TRUE(anna.client.RemoveFriends({"BBBBBBBBBB"}));
    // The server answers a member's requests in the order sent: once this one is answered, the
    // removal has been done.
    Subscribe(anna, "after");
    Connect(ben);
    // An absence cannot be awaited, so the test allows time for a report that should not come. The
    // list was emptied after the first status 2, so a new one would show.
    Linger(0.3);
    EXPECT_FALSE(anna.Heard("status BBBBBBBBBBBen 2"));
}

TEST_F(ChatClientTest, ASecondLoginWithTheSameIdClosesTheFirst) {
    // Both identities begin with the same ten letters and differ only in the name, so the server
    // sees one id logging in twice.
    Chatter first("AAAAAAAAAAAnna"), second("AAAAAAAAAAAnnie");
    Connect(first);
    Connect(second);
    ASSERT_TRUE(Await([&] { return first.Heard("disconnected"); }));
    EXPECT_FALSE(first.client.IsConnected());
    Linger(0.2);
    EXPECT_TRUE(second.client.IsConnected());
    EXPECT_TRUE(second.heard.empty());
}

TEST_F(ChatClientTest, AnIdTakenWithoutItsSecretIsRefusedAndItsOwnerHearsNothingOfIt) {
    Chatter anna("AAAAAAAAAAAnna"), ben("BBBBBBBBBBBen"), impostor("AAAAAAAAAAmallory");
    Connect(anna);
    Connect(ben);
    // Connects without the helper, which would wait for a login that must not succeed. The id is
    // the same ten letters as the first user's, with another proof.
    impostor.client.Connect(server->Url(), "vexmoor", "1.0", impostor.identity,
                            "not anna's secret");
    ASSERT_TRUE(Await([&] { return impostor.Heard("disconnected"); }));
    EXPECT_THAT(impostor.Take(), ElementsAre("id refused", "disconnected"));
    ASSERT_TRUE(ben.client.SendPrivateMessage("AAAAAAAAAA", "for anna"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty(); }));
    // This is the first line the owner has heard since logging in, so the refused attempt left no
    // trace with her. Her own name in the channel shows that the attempt did not replace it.
    EXPECT_THAT(anna.Take(),
                ElementsAre("private AAAAAAAAAAAnna:BBBBBBBBBBBen BBBBBBBBBBBen: for anna"));
    EXPECT_TRUE(anna.client.IsConnected());
}

TEST_F(ChatClientTest, AKilledServerIsReportedAsADisconnect) {
    Chatter anna("AAAAAAAAAAAnna");
    Connect(anna);
    server->Kill();
    ASSERT_TRUE(Await([&] { return anna.Heard("disconnected"); }));
    EXPECT_EQ(anna.client.State(), ChatState::Disconnected);
    // With the connection gone the publish is refused at the call.
    EXPECT_FALSE(anna.client.Publish("world", "x"));
}

}  // namespace
