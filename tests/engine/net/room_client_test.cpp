/*
 * Runs players against a real server and checks what each listener hears, as text lines that can
 * be compared in order. A Player holds a client and the lines its callbacks add; the fixture's
 * helpers connect it and bring it into a room. Some calls report on the spot, but what comes from
 * the server is heard while the engine is stepped, so a test waits for a condition before it reads
 * the lines. A wait on one player says nothing about another, whose messages come over its own
 * connection.
 */
#include "engine/net/room_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/net/msgpack_writer.h"
#include "engine/net/room_link.h"
#include "online_test.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Players meet only under the same version; one test connects a player with another to show that.
constexpr const char* VERSION = "1.21";

// A player: a client and everything its listener heard, one line a report.
struct Player : RoomListener {
    // The id is the player's name on the server and also what ProofOf is given, so two players
    // with one id stand for the same user.
    explicit Player(std::string userId) : userId(std::move(userId)) {}

    void OnConnected() override { heard.push_back("connected"); }
    void OnConnectFailed(RoomCause cause) override {
        heard.push_back("connect failed " + Name(cause));
    }
    void OnConnectionFailed(RoomCause cause) override {
        heard.push_back("connection failed " + Name(cause));
    }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    void OnRoomCreated() override { heard.push_back("created"); }
    void OnRoomCreateFailed(const std::string& reason) override {
        heard.push_back("create failed " + reason);
    }
    // Writes down the whole room as it is during the callback, for instance "joined Room1 master 1
    // | 1 anna {}". Anything the client filled in afterwards would be missing from the line.
    void OnRoomJoined() override {
        // What a joiner must hold before it hears that it joined.
        std::string seen =
            "joined " + client.RoomName() + " master " + std::to_string(MasterActor());
        for (const RoomPlayer* each : client.Players()) {
            seen += " | " + std::to_string(each->actor) + " " + each->userId + " " +
                    Describe(each->properties);
        }
        heard.push_back(seen);
    }
    void OnRoomJoinFailed(const std::string& reason) override {
        heard.push_back("join failed " + reason);
    }
    void OnRandomJoinFailed() override { heard.push_back("random failed"); }
    void OnRoomLeft() override { heard.push_back("left room"); }
    // The count is read during the callback, so the line also shows that the client's list was
    // already brought up to date: "entered 2 count 2".
    void OnPlayerEntered(const RoomPlayer& player) override {
        heard.push_back("entered " + std::to_string(player.actor) + " count " +
                        std::to_string(client.PlayerCount()));
    }
    void OnPlayerLeft(const RoomPlayer& player) override {
        heard.push_back("player left " + std::to_string(player.actor) + " count " +
                        std::to_string(client.PlayerCount()));
    }
    void OnMasterSwitched(const RoomPlayer& newMaster) override {
        heard.push_back("master " + std::to_string(newMaster.actor));
    }
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& properties) override {
        heard.push_back("props " + std::to_string(player.actor) + " " + Describe(properties));
    }
    void OnRoomPropertiesChanged(const NetTable& changed) override {
        heard.push_back("room " + Describe(changed));
    }
    void OnEvent(std::uint8_t code, const NetValue& content, int senderActor) override {
        heard.push_back("event " + std::to_string(code) + " from " + std::to_string(senderActor) +
                        " " + Describe(content));
    }

    static std::string Name(RoomCause cause) {
        // Indexed by the enumerator's value, so the order must be that of RoomCause.
        constexpr const char* NAMES[] = {
            "None",   "ServerUnreachable", "Timeout",   "ConnectionClosed",
            "Kicked", "VersionRefused",    "IdRefused", "BadReply"};
        return NAMES[static_cast<int>(cause)];
    }

    // Gives 0 when no player in the list is marked as master.
    int MasterActor() const {
        for (const RoomPlayer* each : client.Players()) {
            if (each->isMaster) {
                return each->actor;
            }
        }
        return 0;
    }

    // Looks through the lines since the last Take, so an old line can satisfy a new wait unless it
    // was taken first.
    bool Heard(const std::string& line) const {
        return std::ranges::find(heard, line) != heard.end();
    }
    // Hands over the lines and leaves an empty list, so that the next check begins afresh.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::string userId;
    std::vector<std::string> heard;
    // Declared last, so it is destroyed first, while the lines its callbacks write to still exist.
    RoomClient client{*this};
};

class RoomClientTest : public OnlineTest {
protected:
    void Connect(Player& player, const char* version = VERSION) {
        player.client.Connect(server->Url(), version, player.userId, ProofOf(player.userId));
        // Waits for any line and then demands "connected", so that a refusal fails at once with
        // its cause instead of running out the wait. The player's list must be empty beforehand.
        ASSERT_TRUE(Await([&] { return !player.heard.empty(); }));
        ASSERT_THAT(player.Take(), ElementsAre("connected"));
    }

    void Create(Player& player, const std::string& name, RoomOptions options = {}) {
        ASSERT_TRUE(player.client.CreateRoom(name, options));
        // Waits for the state and leaves the lines where they are, for the test to check or take.
        ASSERT_TRUE(Await([&] { return player.client.InRoom(); }));
    }

    void Join(Player& player, const std::string& name) {
        ASSERT_TRUE(player.client.JoinRoom(name));
        ASSERT_TRUE(Await([&] { return player.client.InRoom(); }));
    }

    // Two players in one room of two, "anna" its master.
    void Pair(Player& anna, Player& ben) {
        Connect(anna);
        Connect(ben);
        Create(anna, "duel");
        Join(ben, "duel");
        // Ben being in the room does not mean that anna has been told. Without this wait her line
        // about his entry could land after the Take below and upset the test that follows.
        ASSERT_TRUE(Await([&] { return anna.client.PlayerCount() == 2; }));
        anna.Take();
        ben.Take();
    }
};

TEST_F(RoomClientTest, AJoinerHoldsTheRoomBeforeItHearsThatItJoined) {
    Player anna("anna"), ben("ben");
    Connect(anna);
    Connect(ben);
    // With publishUserIds the others' ids are visible in the room, which is why the joined line
    // and Others() can show names.
    RoomOptions options{
        .maxPlayers = 2, .properties = {{"a2", 7}}, .lobbyKeys = {"a2"}, .publishUserIds = true};
    Create(anna, "Room1", options);
    EXPECT_THAT(anna.Take(), ElementsAre("created", "joined Room1 master 1 | 1 anna {}"));
    // Set before ben joins, so the table reaches him as part of the room, inside his joined line
    // and not as a report of its own.
    anna.client.SetLocalProperties({{"c", std::uint8_t{3}}});
    Join(ben, "Room1");
    EXPECT_THAT(ben.Take(), ElementsAre("joined Room1 master 1 | 1 anna {c: byte 3} | 2 ben {}"));
    EXPECT_EQ(ben.client.RoomProperties(), (NetTable{{"a2", 7}}));
    EXPECT_EQ(ben.client.MaxPlayers(), 2);
    EXPECT_FALSE(ben.client.IsMaster());
    ASSERT_TRUE(Await([&] { return !anna.heard.empty(); }));
    EXPECT_THAT(anna.Take(), ElementsAre("props 1 {c: byte 3}", "entered 2 count 2"));
    EXPECT_EQ(anna.client.Others().at(0)->userId, "ben");
}

TEST_F(RoomClientTest, NamesAreUniqueAndAJoinFailsWhenAbsentFullOrClosed) {
    Player anna("anna"), ben("ben"), cleo("cleo"), dan("dan");
    Connect(anna);
    Connect(ben);
    Connect(cleo);
    Connect(dan, "0.9");
    // Default options give a room for two: ben's join below fills it, and cleo then hears "full".
    Create(anna, "Room1");
    anna.Take();
    // Waits for at least one line and takes them all, so each answer is compared apart from the
    // one before.
    const auto answer = [&](Player& player) {
        EXPECT_TRUE(Await([&] { return !player.heard.empty(); }));
        return player.Take();
    };
    ASSERT_TRUE(ben.client.CreateRoom("Room1", {}));
    EXPECT_THAT(answer(ben), ElementsAre("create failed taken"));
    // Names are told apart by case: "room1" is not "Room1".
    ASSERT_TRUE(ben.client.JoinRoom("room1"));
    EXPECT_THAT(answer(ben), ElementsAre("join failed absent"));
    // Another version never sees the room.
    ASSERT_TRUE(dan.client.JoinRoom("Room1"));
    EXPECT_THAT(answer(dan), ElementsAre("join failed absent"));
    Join(ben, "Room1");
    ASSERT_TRUE(cleo.client.JoinRoom("Room1"));
    EXPECT_THAT(answer(cleo), ElementsAre("join failed full"));

    Player eve("eve");
    Connect(eve);
    // Four seats for one player, so that the refusal below can only come from the room being
    // closed.
    Create(eve, "Shut", {.maxPlayers = 4});
    eve.client.SetOpen(false);
    // The room must count as closed before cleo tries, or her join could still succeed.
    ASSERT_TRUE(Await([&] { return !eve.client.IsOpen(); }));
    ASSERT_TRUE(cleo.client.JoinRoom("Shut"));
    EXPECT_THAT(answer(cleo), ElementsAre("join failed closed"));
}

TEST_F(RoomClientTest, ARandomJoinFindsOnlyAnOpenUnnamedRoomWithTheSameLobbyValues) {
    Player anna("anna"), ben("ben"), cleo("cleo");
    Connect(anna);
    Connect(ben);
    Connect(cleo);
    Create(anna, "Named", {.properties = {{"a2", 5}}, .lobbyKeys = {"a2"}});
    // The values and the size fit anna's room, yet it is passed over because it was created with a
    // name.
    ASSERT_TRUE(cleo.client.JoinRandomRoom({{"a2", 5}}, 2));
    ASSERT_TRUE(Await([&] { return cleo.Heard("random failed"); }));

    // An empty name leaves the naming to the server. "hidden" is not among the lobby keys, so it
    // plays no part in the search: the last join below succeeds without mentioning it.
    Create(ben, "", {.properties = {{"a2", 5}, {"hidden", true}}, .lobbyKeys = {"a2"}});
    EXPECT_FALSE(ben.client.RoomName().empty());
    // The value must match in kind as well as in number, and the size too.
    for (const auto& [wanted, size] : {std::pair{NetTable{{"a2", std::uint8_t{5}}}, 2},
                                       {NetTable{{"a2", 6}}, 2},
                                       {NetTable{{"a2", 5}}, 4}}) {
        // The three searches each miss in one respect: the kind of the value, its number, or the
        // size. Taking the lines first keeps an earlier failure from standing in for the new one.
        cleo.Take();
        ASSERT_TRUE(cleo.client.JoinRandomRoom(wanted, size));
        ASSERT_TRUE(Await([&] { return !cleo.heard.empty(); }));
        EXPECT_THAT(cleo.Take(), ElementsAre("random failed"));
    }
    ASSERT_TRUE(cleo.client.JoinRandomRoom({{"a2", 5}}, 2));
    ASSERT_TRUE(Await([&] { return cleo.client.InRoom(); }));
    // The names are compared because the test cannot know in advance which one the room was given.
    EXPECT_EQ(cleo.client.RoomName(), ben.client.RoomName());
    // The room does not publish user ids, but the own one is always known.
    EXPECT_EQ(cleo.client.Others().at(0)->userId, "");
    EXPECT_EQ(cleo.client.LocalPlayer().userId, "cleo");
}

TEST_F(RoomClientTest, ValuesKeepTheirKindInPropertiesAndEvents) {
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    const NetTable table = EveryKind();
    anna.client.SetLocalProperties(table);
    ASSERT_TRUE(anna.client.RaiseEvent(2, NetValue(table)));
    ASSERT_TRUE(anna.client.RaiseEvent(9, NetValue("level")));
    // One table and two events. Anna sent them in this order, and ben's lines must keep it.
    ASSERT_TRUE(Await([&] { return ben.heard.size() == 3; }));
    EXPECT_EQ(ben.client.Others().at(0)->properties, table);
    EXPECT_THAT(ben.Take(),
                ElementsAre("props 1 " + Describe(table), "event 2 from 1 " + Describe(table),
                            "event 9 from 1 \"level\""));

    anna.client.SetRoomProperties({{"x", table}, {"y", 1}});
    // A null takes the key out: {x, y: 1} becomes {x}. The report still carries "y: null", so that
    // a listener learns what went.
    anna.client.SetRoomProperties({{"y", nullptr}});
    // Anna has three lines, the report of her own table and the two room changes: a room change is
    // reported to the player who made it too.
    ASSERT_TRUE(Await([&] { return ben.heard.size() == 2 && anna.heard.size() == 3; }));
    EXPECT_EQ(ben.client.RoomProperties(), (NetTable{{"x", table}}));
    EXPECT_EQ(anna.client.RoomProperties(), ben.client.RoomProperties());
    // Nobody hears its own events.
    EXPECT_THAT(ben.Take(),
                ElementsAre("room {x: " + Describe(table) + ", y: int 1}", "room {y: null}"));
}

TEST_F(RoomClientTest, SettingTheOwnTableReportsItAtOnceAndSendsItWholeEveryTime) {
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    const NetTable table{{"c", std::uint8_t{3}}, {"w", 1}};
    anna.client.SetLocalProperties(table);
    // No step lies between the call and this check, so the report is made inside the call.
    EXPECT_THAT(anna.Take(), ElementsAre("props 1 {c: byte 3, w: int 1}"));
    anna.client.SetLocalProperties(table);
    anna.client.SetLocalProperties(table);
    // An equal table is neither skipped nor merged with the last: both calls report, and ben gets
    // three in all.
    EXPECT_EQ(anna.Take().size(), 2u);
    EXPECT_EQ(anna.client.LocalPlayer().properties, table);
    ASSERT_TRUE(Await([&] { return ben.heard.size() == 3; }));
    EXPECT_THAT(ben.Take(), testing::Each("props 1 {c: byte 3, w: int 1}"));
}

// What the network thread writes for a table set later.
struct WrittenLater final : RoomTableWriter {
    // The table is const because Write runs on another thread than the one that made it.
    explicit WrittenLater(NetTable table) : table(std::move(table)) {}
    // The bytes are already encoded, so they are put into the message as they are.
    void Write(MsgpackWriter& writer) const override { writer.Raw(Encode(table)); }
    const NetTable table;
};

// A table set later goes out in its place among what the client sends, and the own copy takes
// the last one set; one the client cannot read goes nowhere.
TEST_F(RoomClientTest, ATableSetLaterGoesOutInItsPlaceAndTheOwnCopyTakesTheLast) {
    Player anna("anna"), ben("ben");
    // This one never connects.
    Player outside("cleo");
    const NetTable first{{"w", 1}};
    outside.client.SetLocalPropertiesLater(std::make_shared<WrittenLater>(first));
    EXPECT_EQ(outside.client.LocalPlayer().properties, first);  // Nothing to send: read at once.

    Pair(anna, ben);
    const NetTable second{{"w", 2}, {"inner", NetTable{{"t", 20}}}};
    // The revision is how a change of the own table can be noticed when no listener is told of it.
    const std::uint64_t before = anna.client.LocalPlayer().revision;
    // The events around the two tables are there to show the order: ben must hear event, table,
    // event, table.
    ASSERT_TRUE(anna.client.RaiseEvent(1, NetValue(0)));
    anna.client.SetLocalPropertiesLater(std::make_shared<WrittenLater>(first));
    ASSERT_TRUE(anna.client.RaiseEvent(1, NetValue(1)));
    anna.client.SetLocalPropertiesLater(std::make_shared<WrittenLater>(second));
    // Unlike SetLocalProperties, the later form makes no report to the player's own listener; the
    // changed revision is the sign.
    EXPECT_TRUE(anna.heard.empty());
    EXPECT_NE(anna.client.LocalPlayer().revision, before);
    ASSERT_TRUE(Await([&] { return ben.heard.size() == 4; }));
    EXPECT_THAT(ben.Take(), ElementsAre("event 1 from 1 int 0", "props 1 " + Describe(first),
                                        "event 1 from 1 int 1", "props 1 " + Describe(second)));
    EXPECT_EQ(anna.client.LocalPlayer().properties, second);
    EXPECT_EQ(ben.client.Others().at(0)->properties, second);

    NetTable deep{{"w", 3}};
    // Each turn wraps the table once more, so the result is one level deeper than MOST_DEPTH: were
    // that 3, it would be {in: {in: {in: {w: 3}}}}, four tables.
    for (int depth = 1; depth <= NetTable::MOST_DEPTH; ++depth) {
        deep = NetTable{{"in", std::move(deep)}};
    }
    anna.client.SetLocalPropertiesLater(std::make_shared<WrittenLater>(deep));
    // Sent after the unreadable table. That ben hears it, and nothing before it, shows both that
    // the table was held back and that the client goes on sending.
    ASSERT_TRUE(anna.client.RaiseEvent(1, NetValue(2)));
    ASSERT_TRUE(Await([&] { return !ben.heard.empty(); }));
    Step();
    EXPECT_THAT(ben.Take(), ElementsAre("event 1 from 1 int 2"));
    // The own copy stays at the last table that could be read.
    EXPECT_EQ(anna.client.LocalPlayer().properties, second);
}

// Tables set later one step after another each go out as set and become the own copy, the client
// letting each writer go once it has written it: the message that carries one carries the next.
TEST_F(RoomClientTest, TablesSetLaterOneAfterAnotherEachGoOutAndAreLetGoOnceWritten) {
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        // A different table for each turn, {w: 2, inner: {t: 20}} in the second, so that one left
        // over from the turn before would not pass.
        const NetTable table{{"w", wave}, {"inner", NetTable{{"t", wave * 10}}}};
        const auto writer = std::make_shared<WrittenLater>(table);
        anna.client.SetLocalPropertiesLater(writer);
        ASSERT_TRUE(Await([&] { return !ben.heard.empty(); }));
        EXPECT_THAT(ben.Take(), ElementsAre("props 1 " + Describe(table)));
        // Ben hearing the table does not yet mean that anna's own copy has taken it, so that is
        // awaited as well before the writer is counted.
        ASSERT_TRUE(Await([&] { return anna.client.LocalPlayer().properties == table; }));
        // One owner is left, the variable above: the client holds no share of it.
        EXPECT_EQ(writer.use_count(), 1);
    }
}

// A table reader runs on each other player's table as it arrives, away from the thread that steps,
// and what it made goes with that table only: not with the tables that came with the room, nor
// with the own one.
TEST_F(RoomClientTest, WhatATableReaderMadeGoesWithTheTableItRead) {
    // Keeps the thread it was made on and a copy of the table, so that the test can check both
    // where the reader ran and what it was given.
    struct Reading : RoomTableReading {
        std::thread::id thread;
        NetTable table;
    };
    Player anna("anna"), ben("ben");
    // Set before ben connects, so the missing reading further down is not for want of a reader.
    ben.client.SetTableReader([](const NetTable& table, std::shared_ptr<RoomTableReading>) {
        auto reading = std::make_shared<Reading>();
        reading->thread = std::this_thread::get_id();
        reading->table = table;
        return reading;
    });
    // Set before anna connects, so ben gets this table with the room and not as a message of its
    // own.
    anna.client.SetLocalProperties({{"w", 0}});
    // The call above has already added a line, and Connect demands that "connected" is the only
    // one.
    anna.Take();
    Pair(anna, ben);
    EXPECT_EQ(ben.client.Others().at(0)->reading, nullptr);
    for (const int wave : {1, 2, 3}) {
        anna.client.SetLocalProperties({{"w", wave}, {"inner", NetTable{{"t", wave * 10}}}});
        ASSERT_TRUE(Await([&] { return !ben.heard.empty(); }));
        ben.Take();
        const RoomPlayer& seen = *ben.client.Others().at(0);
        // The cast gives null for a missing reading as well as for one of another type, and the
        // assertion stops the test before it is used.
        const auto* reading = dynamic_cast<const Reading*>(seen.reading.get());
        ASSERT_NE(reading, nullptr);
        EXPECT_NE(reading->thread, std::this_thread::get_id());
        // The reading must belong to the table now held, not to that of an earlier turn.
        EXPECT_EQ(reading->table, seen.properties);
        EXPECT_EQ(seen.properties.Find("w")->AsInt(), wave);
    }
    ben.client.SetLocalProperties({{"w", 4}});
    EXPECT_EQ(ben.client.LocalPlayer().reading, nullptr);
}

// Another player's table is handed over as the client holds it, and stays whole while a listener
// that hears it leaves the room.
TEST_F(RoomClientTest, AListenerThatDisconnectsOnHearingATableStillReadsIt) {
    struct Leaver : Player {
        using Player::Player;
        void OnPlayerPropertiesChanged(const RoomPlayer& player,
                                       const NetTable& properties) override {
            // Leaves first and reads the references afterwards, so both must outlive the call. The
            // expected lines also show that Disconnect does not report from inside this callback:
            // "left room" comes after the line for the table.
            client.Disconnect();
            Player::OnPlayerPropertiesChanged(player, properties);
        }
    };
    Leaver anna("anna");
    Player ben("ben");
    Pair(anna, ben);
    // A long text is kept outside the string object, in memory that would go with the table if it
    // were dropped too early.
    ben.client.SetLocalProperties({{"w", 7}, {"name", "a name too long to be kept in place"}});
    ASSERT_TRUE(Await([&] { return anna.Heard("disconnected"); }));
    // The table's line starts with "name", though "w" was set first: the text follows the order in
    // which the table gives its entries.
    EXPECT_THAT(anna.Take(),
                ElementsAre(HasSubstr("props 2 {name: "), "left room", "disconnected"));
}

TEST_F(RoomClientTest, EveryMemberSeesOneOrderUnderTwoSenders) {
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    constexpr int EACH = 60;
    for (int i = 0; i < EACH; ++i) {
        anna.client.SetRoomProperties({{"n", i}, {"by", "anna"}});
        ben.client.SetRoomProperties({{"n", i}, {"by", "ben"}});
        ben.client.RaiseEvent(1, NetValue(i));
        // Stepping at every seventh turn lets messages pile up and also arrive in between, so that
        // the two senders' changes have a chance to mix.
        if (i % 7 == 0) {
            Step();
        }
    }
    // Each player hears 120 room changes, 60 from either sender. Anna also hears ben's 60 events,
    // 180 lines in all, while ben does not hear his own.
    ASSERT_TRUE(
        Await([&] { return anna.heard.size() == 3 * EACH && ben.heard.size() == 2 * EACH; }));
    // With the events taken out, anna's lines must equal ben's whole list, line by line.
    std::vector<std::string> annaRoom;
    for (const std::string& line : anna.heard) {
        if (line.starts_with("room")) {
            annaRoom.push_back(line);
        }
    }
    EXPECT_EQ(annaRoom, ben.heard);
    EXPECT_EQ(anna.client.RoomProperties(), ben.client.RoomProperties());
    // Each sender's own messages stay in the order it sent them.
    int next = 0;
    for (const std::string& line : anna.heard) {
        if (line.starts_with("event")) {
            EXPECT_EQ(line, "event 1 from 2 int " + std::to_string(next++));
        }
    }
}

TEST_F(RoomClientTest, LeavingMovesTheMasterAndKickingLosesTheConnection) {
    Player anna("anna"), ben("ben"), cleo("cleo");
    Pair(anna, ben);
    Connect(cleo);
    // Ben is not the master and may not name somebody else, even the present master.
    EXPECT_FALSE(ben.client.SetMaster(1));
    ASSERT_TRUE(anna.client.SetMaster(2));
    ASSERT_TRUE(Await([&] { return anna.Heard("master 2") && ben.Heard("master 2"); }));
    EXPECT_TRUE(ben.client.IsMaster());
    // Anna gave the role away, and kicking belongs to the master.
    EXPECT_FALSE(anna.client.Kick(2));
    // Any member may claim it back for itself.
    anna.Take();
    ben.Take();
    ASSERT_TRUE(anna.client.SetMaster(1));
    ASSERT_TRUE(Await([&] { return anna.Heard("master 1") && ben.Heard("master 1"); }));
    anna.Take();
    ASSERT_TRUE(ben.client.SetMaster(2));
    ASSERT_TRUE(Await([&] { return anna.Heard("master 2") && ben.client.IsMaster(); }));
    anna.Take();

    ASSERT_TRUE(ben.client.LeaveRoom(true));
    // Leaving takes time: until the client is back with the hub it is not ready for another room.
    EXPECT_FALSE(ben.client.IsConnectedAndReady());
    // With ben gone the server makes the remaining player master, without anybody asking.
    ASSERT_TRUE(Await([&] { return ben.Heard("left room") && anna.Heard("master 1"); }));
    EXPECT_FALSE(ben.client.InRoom());
    EXPECT_TRUE(ben.client.IsConnectedAndReady());
    // The departure is reported before the new master, and the count is already down to 1.
    EXPECT_THAT(anna.Take(), ElementsAre("player left 2 count 1", "master 1"));

    Join(cleo, "duel");
    ASSERT_TRUE(Await([&] { return anna.client.PlayerCount() == 2; }));
    // The number is read from the client, since it need not be the one that ben had.
    ASSERT_TRUE(anna.client.Kick(cleo.client.LocalPlayer().actor));
    ASSERT_TRUE(Await([&] { return cleo.Heard("disconnected"); }));
    // Cleo's list still holds the line from joining, so this looks for the three lines among the
    // others and not for the exact list.
    EXPECT_THAT(cleo.Take(),
                testing::IsSupersetOf({"connection failed Kicked", "left room", "disconnected"}));
    EXPECT_FALSE(cleo.client.IsConnected());

    // The last one out empties the room, and then it is gone. The server takes a leave a moment
    // after the socket closes: a join that comes first finds the room still there (or closing),
    // so it is asked again, each time a little later, until the room is gone.
    ASSERT_TRUE(anna.client.LeaveRoom(false));
    ASSERT_TRUE(Await([&] { return !anna.client.InRoom(); }));
    // Cleared so that the loop starts without an old answer.
    ben.Take();
    // The pause doubles from 0.01 seconds: 0.01, 0.02, 0.04 up to 0.64, then 1.0 for each further
    // attempt.
    double wait = 0.01;
    for (int attempt = 0; attempt < 40 && !ben.Heard("join failed absent"); ++attempt) {
        // Drops the "full" or joined lines of the attempt before. The awaited line is never
        // dropped here, as the loop ends once it is heard.
        ben.Take();
        ASSERT_TRUE(ben.client.JoinRoom("duel"));
        // Three outcomes end an attempt: ben gets in, the room is gone, or it refuses him.
        ASSERT_TRUE(Await([&] {
            return ben.client.InRoom() || ben.Heard("join failed absent") ||
                   ben.Heard("join failed full");
        }));
        // If he got in, he has become a member who must leave again, and must be ready before he
        // can ask once more.
        if (ben.client.InRoom()) {
            ASSERT_TRUE(ben.client.LeaveRoom(false));
            ASSERT_TRUE(
                Await([&] { return !ben.client.InRoom() && ben.client.IsConnectedAndReady(); }));
        }
        if (!ben.Heard("join failed absent")) {
            Linger(wait);
            wait = std::min(wait * 2, 1.0);
        }
    }
    EXPECT_TRUE(ben.Heard("join failed absent"));
}

TEST_F(RoomClientTest, ConnectingTwiceOrDisconnectingTwiceDoesNothing) {
    Player anna("anna");
    anna.client.Connect(server->Url(), VERSION, "anna", ProofOf("anna"));
    // The second call comes while the first is still connecting, the third below when the
    // connection stands.
    anna.client.Connect(server->Url(), VERSION, "anna", ProofOf("anna"));
    ASSERT_TRUE(Await([&] { return anna.client.IsConnected(); }));
    anna.client.Connect(server->Url(), VERSION, "anna", ProofOf("anna"));
    // Gives a second "connected" the time to turn up, which the exact list would then show.
    Linger(0.2);
    EXPECT_THAT(anna.Take(), ElementsAre("connected"));
    anna.client.Disconnect();
    anna.client.Disconnect();
    Linger(0.1);
    EXPECT_THAT(anna.Take(), ElementsAre("disconnected"));
    // Without a connection the request is turned down at once by the return value, with no report
    // to wait for.
    EXPECT_FALSE(anna.client.JoinRoom("any"));
}

TEST_F(RoomClientTest, AnIdTakenWithoutItsSecretIsRefusedAndItsOwnerStaysSeated) {
    // Both use the same id; what differs is the proof given when connecting.
    Player anna("anna"), impostor("anna");
    Connect(anna);
    ASSERT_TRUE(anna.client.CreateRoom("home", {.maxPlayers = 2}));
    ASSERT_TRUE(Await([&] { return anna.client.InRoom(); }));
    anna.Take();
    impostor.client.Connect(server->Url(), VERSION, "anna", "a guess at anna's secret");
    ASSERT_TRUE(Await([&] { return !impostor.heard.empty(); }));
    EXPECT_THAT(impostor.Take(), ElementsAre("connect failed IdRefused"));
    // Time for any effect of the refused attempt to reach anna, who must hear nothing and keep her
    // seat.
    Linger(0.2);
    EXPECT_TRUE(anna.heard.empty());
    EXPECT_TRUE(anna.client.InRoom());
}

TEST_F(RoomClientTest, AConnectionThatCannotBeMadeIsReportedAsAFailure) {
    Player anna("anna"), ben("ben"), cleo("cleo");
    // The address has to be read while the server object exists; after the reset nothing listens
    // there.
    const std::string url = server->Url();
    server.reset();
    anna.client.Connect(url, VERSION, "anna", ProofOf("anna"));
    // An address that cannot be read is reported to the listener in the same way as a server that
    // is not there.
    ben.client.Connect("not an address", VERSION, "ben", ProofOf("ben"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty() && !ben.heard.empty(); }));
    EXPECT_THAT(anna.Take(), ElementsAre("connect failed ServerUnreachable"));
    EXPECT_THAT(ben.Take(), ElementsAre("connect failed ServerUnreachable"));
    EXPECT_FALSE(anna.client.IsConnected());
}

TEST_F(RoomClientTest, AServerThatNeverAnswersFailsTheConnectInTime) {
    // Short, so that the test does not have to sit out the usual limit. TearDown puts that back.
    RoomLink::SetJoinLimit(std::chrono::milliseconds(300));
    const LoopbackServer silent([](const std::string&) { return std::string(); });
    Player anna("anna");
    anna.client.Connect("ws" + silent.Url("").substr(4), VERSION, "anna", ProofOf("anna"));
    ASSERT_TRUE(Await([&] { return !anna.heard.empty(); }));
    EXPECT_THAT(anna.Take(), ElementsAre("connect failed Timeout"));
    EXPECT_FALSE(anna.client.IsConnected());
}

TEST_F(RoomClientTest, AKilledServerIsReportedAsALostConnection) {
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    server->Kill();
    ASSERT_TRUE(Await([&] { return anna.Heard("disconnected") && ben.Heard("disconnected"); }));
    // The cause comes first, then the room, then the connection. The client reports the loss of
    // both, though only the server went away.
    EXPECT_THAT(anna.Take(),
                ElementsAre("connection failed ConnectionClosed", "left room", "disconnected"));
    EXPECT_FALSE(anna.client.InRoom());
    EXPECT_FALSE(anna.client.IsConnected());
}

TEST_F(RoomClientTest, ASilentServerIsReportedAsATimeout) {
    // The limit is short for the test, yet long beside the pings, so that a busy machine still
    // answers well inside it.
    server = std::make_unique<ServerProcess>(std::vector<std::string>{"--ping-ms", "100"});
    // Thirty pings fit into this limit. It is set before the players connect.
    RoomLink::SetSilenceLimit(std::chrono::seconds(3));
    Player anna("anna"), ben("ben");
    Pair(anna, ben);
    // Pings keep a quiet connection alive past the limit.
    Linger(4);
    // The four seconds above are longer than the limit, so the connection would be gone by now if
    // pings did not count as a sign of life.
    EXPECT_TRUE(anna.heard.empty());
    // A paused process has not ended, so no closing tells the client; the cause is Timeout here,
    // where a killed server gives ConnectionClosed.
    server->Pause();
    ASSERT_TRUE(Await([&] { return anna.Heard("disconnected"); }));
    EXPECT_THAT(anna.Take(), ElementsAre("connection failed Timeout", "left room", "disconnected"));
    // The process is set going again before TearDown lets go of it.
    server->Resume();
}

}  // namespace
