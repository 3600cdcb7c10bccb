// What a server that is not ours may send: rubbish, cut frames and messages of the wrong shape.
// The client drops each with a line in the log and goes on serving the room.
#include <gmock/gmock.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <random>
#include <thread>

#include "engine/net/http.h"
#include "engine/net/msgpack_writer.h"
#include "engine/net/room_client.h"
#include "support/engine_test.h"
#include "support/real_time.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using namespace std::string_literals;

namespace {

// Lays out one message as the real server's would be: a leading 0x0d, the type as a MessagePack
// string, then the payload straight after it with no length between them.
std::string Message(std::string_view type, const MsgpackWriter& payload) {
    MsgpackWriter frame;
    frame.String(type);
    return "\x0d"s + frame.Bytes() + payload.Bytes();
}

std::string Joined(int players) {
    MsgpackWriter writer;
    // The count must equal the pairs written below, here seven, or a reader would take what
    // follows for part of the map or run out of bytes. The same holds for the counts in the other
    // builders.
    writer.Map(7);
    writer.String("actor");
    writer.Int(1);
    writer.String("master");
    writer.Int(1);
    writer.String("name");
    writer.String("rogue");
    writer.String("size");
    writer.Int(4);
    writer.String("open");
    writer.Bool(true);
    writer.String("props");
    writer.Map(0);
    writer.String("players");
    writer.Array(static_cast<std::uint32_t>(players));
    for (int actor = 1; actor <= players; ++actor) {
        writer.Map(3);
        writer.String("actor");
        writer.Int(actor);
        writer.String("userId");
        writer.String("someone");
        writer.String("props");
        // A player's table travels as a binary that holds MessagePack of its own. 0x80 is the
        // empty map there.
        writer.Binary("\x80"s);
    }
    return Message("joined", writer);
}

// An event from actor 2 with code 7. The content is put in as given, so it must already be
// encoded: the bytes for {x: 5} reach the listener as "event 7 2 5".
std::string Event(const std::string& content) {
    MsgpackWriter writer;
    writer.Map(3);
    writer.String("actor");
    writer.Int(2);
    writer.String("code");
    writer.Int(7);
    writer.String("content");
    writer.Binary(content);
    return Message("event", writer);
}

// Takes the table as raw bytes and checks nothing, so that a test can wrap a broken table in a
// message that is otherwise well formed.
std::string PlayerTable(int actor, const std::string& table) {
    MsgpackWriter writer;
    writer.Map(2);
    writer.String("actor");
    writer.Int(actor);
    writer.String("props");
    writer.Binary(table);
    return Message("player_props", writer);
}

std::string Seat() {
    MsgpackWriter writer;
    writer.Map(3);
    writer.String("req");
    writer.Int(1);
    writer.String("name");
    writer.String("rogue");
    writer.String("reservation");
    writer.Map(2);
    writer.String("sessionId");
    writer.String("s2");
    // The id "r2" matters beyond this message: Converse looks for it in the address of a new
    // socket to tell the room from the hub.
    writer.String("room");
    writer.Map(2);
    writer.String("roomId");
    writer.String("r2");
    writer.String("processId");
    writer.String("p1");
    return Message("seat", writer);
}

// Rubbish of every sort, then cut copies of real messages.
std::vector<std::string> Rubbish(const std::vector<std::string>& real) {
    // A fixed seed gives the same frames on each run, so a failure can be repeated.
    std::mt19937 random(5);
    // The literal with "abc" is in two pieces because a, b and c are hexadecimal digits and would
    // be read as part of the escape before them. Its neighbour announces a string of five bytes,
    // so the byte after "seat" is swallowed into the type. The last one announces a string of
    // 4294967295 bytes and holds none of them.
    std::vector<std::string> frames = {"",
                                       "\x0d"s,
                                       "\x0d\xa3"s
                                       "abc",
                                       "\x0d\xa5seat\xc0"s,
                                       "\xff"s,
                                       "\x0b\xcc"s,
                                       "\x0a"s,
                                       "\x0d\xdb\xff\xff\xff\xff"s};
    // Lengths run from 0 to 59. The even turns put the leading byte of a real message in front, so
    // that half of the noise gets as far as being read as one.
    for (int i = 0; i < 300; ++i) {
        std::string bytes(random() % 60, '\0');
        for (char& each : bytes) {
            each = static_cast<char>(random());
        }
        frames.push_back((i % 2 == 0 ? "\x0d"s : ""s) + bytes);
    }
    for (const std::string& message : real) {
        // The cut stays below the full size, so a whole message never slips in: one of 10 bytes is
        // sent as its first 1, 4 and 7 bytes. Converse counts on this when it sends cut copies of
        // a message whose arrival the test would notice.
        for (std::size_t cut = 1; cut < message.size(); cut += 3) {
            frames.push_back(message.substr(0, cut));
        }
    }
    return frames;
}

// One port that answers matchmaking with a seat and then plays hub and room, badly.
class RogueServer {
public:
    // Port 0 lets the system choose a free port, which Url reads back from the acceptor. The
    // thread starts in the body, when the members it uses are built.
    RogueServer() : acceptor(io, {asio::ip::address_v4::loopback(), 0}) {
        thread = std::thread([this] { Serve(); });
    }

    ~RogueServer() {
        asio::post(io, [this] { acceptor.close(); });
        beast::error_code ignored;
        acceptor.cancel(ignored);
        // This thread is the one that appends to connections, so it has to be done before the loop
        // below walks them.
        thread.join();
        // A conversation over a socket lasts until a read fails, so the client must have closed
        // its side by now or the join would wait for it.
        for (std::thread& each : connections) {
            each.join();
        }
    }

    std::string Url() const {
        return "ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
    }

    std::atomic<bool> asked = false;

private:
    void Serve() {
        // Matchmaking, then the hub's socket, then the room's.
        for (int connection = 0; connection < 3; ++connection) {
            Tcp::socket socket(io);
            beast::error_code error;
            acceptor.accept(socket, error);
            if (error) {
                return;
            }
            // Reads block, and the hub's conversation goes on while the room's runs, so each
            // connection has a thread. The lambda is mutable because it moves its captured socket
            // on.
            connections.emplace_back(
                [this, socket = std::move(socket)]() mutable { Converse(std::move(socket)); });
        }
    }

    // Plays one connection from start to end. A plain request is matchmaking and gets one JSON
    // answer; a request to upgrade becomes a WebSocket, and its address decides whether the hub's
    // or the room's script runs.
    void Converse(Tcp::socket socket) {
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        beast::error_code error;
        http::read(socket, buffer, request, error);
        if (error) {
            return;
        }
        if (!websocket::is_upgrade(request)) {
            http::response<http::string_body> reply{http::status::ok, request.version()};
            // These ids differ from those in Seat, which is what keeps the hub's address free of
            // "r2".
            reply.body() = R"({"room":{"roomId":"r1","processId":"p1"},"sessionId":"s1"})";
            // Sets the length header from the body, so it has to come after the body is filled.
            reply.prepare_payload();
            http::write(socket, reply, error);
            return;
        }
        websocket::stream<Tcp::socket> ws(std::move(socket));
        ws.accept(request, error);
        // The frames hold arbitrary bytes, while a WebSocket text message must be valid UTF-8.
        ws.binary(true);
        const bool isRoom = request.target().find("r2") != beast::string_view::npos;
        Write(ws, "\x0a\x01t\x04none"s);
        // Holds the script back until the client has sent something in answer to the first frame.
        ws.read(buffer, error);
        buffer.clear();
        if (!isRoom) {
            // The cut seats come before the client has asked for anything. The whole one goes out
            // after its request has been read, and leads it to open the third connection.
            for (const std::string& frame : Rubbish({Seat()})) {
                Write(ws, frame);
            }
            ws.read(buffer, error);  // The request to create a room.
            asked = true;
            Write(ws, Seat());
        } else {
            // Had a cut copy been taken for the real thing, the listener would hear "joined" more
            // than once.
            for (const std::string& frame : Rubbish({Joined(2)})) {
                Write(ws, frame);
            }
            Write(ws, Joined(2));
            // The table is {x: 1}, heard as "table 2 1". The s suffix is needed: without it the
            // string would end at the first zero byte.
            const std::string first = PlayerTable(2, "\x81\xa1x\xd2\0\0\0\x01"s);
            Write(ws, first);
            for (const std::string& frame : Rubbish({first})) {
                Write(ws, frame);
            }
            // A new value, 3, shows that the client still reads whole tables after the cut copies.
            Write(ws, PlayerTable(2, "\x81\xa1x\xd2\0\0\0\x03"s));
            // A value of no kind of ours, a table that does not end, a player who is not there,
            // and the client's own: each is refused, and the table held stays as it was.
            Write(ws, PlayerTable(2, "\x81\xa1x\x91\x01"s));
            // One byte follows a table that is already complete.
            Write(ws, PlayerTable(2, "\x81\xa1x\xd2\0\0\0\x04\xc0"s));
            // Joined(2) listed actors 1 and 2, so there is no actor 9.
            Write(ws, PlayerTable(9, "\x81\xa1x\xd2\0\0\0\x05"s));
            Write(ws, PlayerTable(1, "\x81\xa1x\xd2\0\0\0\x06"s));
            // Cut copies of Joined(1) go out too; the player count of 2 at the end shows that none
            // of them replaced the room.
            for (const std::string& frame : Rubbish({Event("\xd2\0\0\0\x05"s), Joined(1)})) {
                Write(ws, frame);
            }
            Write(ws, Event("\x81\xa1x\xd2\0\0\0\x05"s));
            // Read into what the refused ones and the event left behind, it is itself.
            Write(ws, PlayerTable(2, "\x81\xa1x\xd2\0\0\0\x07"s));
        }
        // Returning would destroy the stream and close the socket while the test is still looking
        // at the room, so this reads on until the client goes.
        while (!error) {
            ws.read(buffer, error);
            buffer.clear();
        }
    }

    // A failed write is passed over because the client may leave at any point in the script; the
    // reading loop notices the end by its own error.
    static void Write(websocket::stream<Tcp::socket>& ws, const std::string& frame) {
        beast::error_code ignored;
        ws.write(asio::buffer(frame), ignored);
    }

    // Declared before the acceptor, which is built from it and must be destroyed first.
    asio::io_context io;
    Tcp::acceptor acceptor;
    std::thread thread;
    std::vector<std::thread> connections;
};

struct Listener : RoomListener {
    void OnConnected() override { heard.push_back("connected"); }
    void OnRoomJoined() override { heard.push_back("joined"); }
    void OnEvent(std::uint8_t code, const NetValue& content, int sender) override {
        // Expects a table with an int under "x", which is what the whole event message carries.
        heard.push_back("event " + std::to_string(code) + " " + std::to_string(sender) + " " +
                        std::to_string(content.AsTable().Find("x")->AsInt()));
    }
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& table) override {
        // Reports about the client's own table add no line, so the expected list speaks of actor
        // 2.
        if (!player.isLocal) {
            heard.push_back("table " + std::to_string(player.actor) + " " +
                            std::to_string(table.Find("x")->AsInt()));
        }
    }
    void OnDisconnected() override { heard.push_back("disconnected"); }
    std::vector<std::string> heard;
};

class RogueServerTest : public EngineTest {};

TEST_F(RogueServerTest, RubbishFromTheServerIsDroppedAndTheRoomPlaysOn) {
    // This fixture does not derive from OnlineTest, whose constructor does this for the other
    // tests.
    Http::UseNetwork(true);
    RogueServer rogue;
    Listener listener;
    {
        // The inner block ends the client before the listener it reports to and before the server,
        // whose destructor waits for conversations that last as long as the client's sockets.
        RoomClient client(listener);
        client.Connect(rogue.Url(), "1", "me", "my own secret proof");
        const auto poll = [] { Step(); };
        ASSERT_TRUE(PollInRealTime(poll, [&] { return client.IsConnected(); }));
        ASSERT_TRUE(client.CreateRoom("", {}));
        // Six is the full list below: two reports of the connection and the room, three tables and
        // one event.
        ASSERT_TRUE(PollInRealTime(poll, [&] { return listener.heard.size() >= 6; }));
        // The numbers tell which messages got through: tables 1, 3 and 7 and the event's 5. The
        // refused tables for actor 2 would have shown as further lines between 3 and 7.
        EXPECT_THAT(listener.heard, testing::ElementsAre("connected", "joined", "table 2 1",
                                                         "table 2 3", "event 7 2 5", "table 2 7"));
        EXPECT_TRUE(client.InRoom());
        EXPECT_EQ(client.PlayerCount(), 2);
        EXPECT_EQ(client.Others().at(0)->properties, (NetTable{{"x", 7}}));
        EXPECT_TRUE(WasLogged("Dropped"));
        EXPECT_TRUE(WasLogged("player_props of the wrong shape"));
    }
}

}  // namespace
