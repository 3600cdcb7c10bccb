// One seat in one room of the match and chat server: asks its matchmaking for a seat over HTTP (or
// takes a seat that another room handed out), opens the room's WebSocket, confirms the join, and
// then carries the room's typed messages, each a short type and one MessagePack payload. It knows
// nothing of what the messages mean; the room and chat clients do, and a client may give the room
// a decoder that reads each message on the network thread as it arrives (see WebSocket). The link
// itself is its owner's, on one thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/msgpack_writer.h"
#include "engine/net/web_socket.h"

// Where a seat is: the server's own words, checked to be safe in an address.
struct RoomSeat {
    std::string roomId;
    std::string processId;
    std::string sessionId;
    std::string publicAddress;  // host:port of the process holding the room; empty: the asked one.

    // From the matchmaking's JSON reply, or from a MessagePack map of the same shape.
    static std::optional<RoomSeat> FromJson(std::string_view json, std::string& error, int& code);
    static std::optional<RoomSeat> FromMsgpack(std::string_view bytes);
};

class RoomLink {
public:
    // Short enough that a player hears of a server that never answers within 10 s of asking.
    static constexpr auto JOIN_LIMIT = std::chrono::seconds(9);
    static constexpr auto SILENCE_LIMIT = std::chrono::seconds(10);

    enum class Change { Joined, Message, Failed, Lost, Left };
    enum class Why { None, Unreachable, Refused, Timeout, Closed, BadFrame };
    // The matchmaking's refusal of a client that did not say who it is or what it runs.
    static constexpr int AUTH_FAILED = 4215;
    // The refusal of an id that the server bound to another secret than the one given.
    static constexpr int ID_REFUSED = 4103;
    // Runs on the network thread on each room message's type and payload, before the owner can
    // take it, and reads nothing else. What it made comes with the message's report, in place of
    // the message's bytes; the link fills in what it read of the frame itself.
    struct Decoded : WebSocket::Decoded {
        std::uint8_t frame = 0;  // The framing's first byte.
        std::string type;
    };
    using Decoder =
        std::function<std::unique_ptr<Decoded>(std::string_view type, std::string_view payload)>;
    struct Report {
        Change change = Change::Message;
        std::string type;     // A message's type.
        std::string payload;  // A message's MessagePack bytes, unless the decoder made `decoded`.
        std::unique_ptr<Decoded> decoded;  // What the decoder made of the message, if anything.
        Why why = Why::None;               // Why it failed or was lost.
        int closeCode = 0;
        std::string detail;  // For the log.
    };

    // Asks the server at serverUrl (ws://host:port) for a seat in a room of that kind, joining one
    // or creating it; the options are a JSON object.
    static std::unique_ptr<RoomLink> JoinOrCreate(const WebAddress& server, std::string_view kind,
                                                  std::string optionsJson);
    // Takes a seat that the server already reserved.
    static std::unique_ptr<RoomLink> Take(const WebAddress& server, const RoomSeat& seat,
                                          Decoder decoder = {});

    ~RoomLink();

    bool IsJoined() const { return phase == Phase::Joined; }
    // Queued until the end of the step; dropped unless joined.
    void Send(std::string_view type, std::string_view payload);
    // Writes a message's payload on the network thread as it goes out, in its place among the
    // others (see WebSocket::SendMade); false sends nothing. It reads only what it holds.
    struct PayloadWriter : WebSocket::Maker {
        virtual std::string_view Type() const = 0;
        virtual bool Write(MsgpackWriter& payload) = 0;
        // The frame of a message of that type around the payload.
        bool Make(std::string& bytes) final;
    };
    // The same as Send, for a payload written there.
    void SendWritten(std::shared_ptr<PayloadWriter> write);
    // One whole frame as it stands, whatever it holds; for tools that see what a server makes of
    // frames no client of ours would send. Dropped unless joined.
    void SendFrame(std::string frame);
    // Leaves politely; Left follows (or Lost when the server is gone first).
    void Leave();

    // Moves the link along and gives what happened since the last call, in order.
    std::vector<Report> Advance();
    void Flush();

    // For tests of a server that falls silent, or never answers.
    static void SetSilenceLimit(std::chrono::milliseconds limit);

    // Moves `link` along and hands each report to `take`, in order, stopping once `take` has let
    // the link go (a report may end it). Does nothing without a link.
    template <typename Take>
    static void Deliver(std::unique_ptr<RoomLink>& link, Take&& take) {
        if (!link) {
            return;
        }
        for (Report& report : link->Advance()) {
            take(report);
            if (!link) {
                return;
            }
        }
    }
    static void SetJoinLimit(std::chrono::milliseconds limit);

private:
    enum class Phase { Seeking, Opening, Confirming, Joined, Leaving, Done };

    RoomLink() = default;
    void Open(const RoomSeat& seat, Decoder decoder);
    void Finish(std::vector<Report>& reports, Change change, Why why, std::string detail,
                int closeCode = 0);
    void Take(std::vector<Report>& reports, WebSocket::Incoming& incoming);
    void TakeFrame(std::vector<Report>& reports, std::string_view frame);
    void TakeDecoded(std::vector<Report>& reports, std::unique_ptr<Decoded> decoded);
    // False, with the frame dropped, when a data frame of that kind is not taken now.
    bool TakesData(std::uint8_t code);

    Phase phase = Phase::Seeking;
    WebAddress server;
    std::optional<HttpRequest> seeking;
    std::shared_ptr<WebSocket> socket;
    // What the socket last gave, kept for its room.
    std::vector<WebSocket::Incoming> taken;
    std::chrono::steady_clock::time_point started;
};
