/*
 * Takes one room link from the search for a seat to its end, as a chain of phases: Seeking over
 * HTTP, then Opening, Confirming and Joined on a WebSocket, then Leaving and Done. The owner
 * drives it by calling Advance, which takes what the socket has received, moves the phase and
 * returns the reports. Data frames come either raw, through TakeFrame, or already decoded on the
 * network thread, through TakeDecoded; both ask TakesData whether the present phase wants them.
 * Send, SendWritten and SendFrame drop what they are given unless the phase is Joined.
 */
#include "engine/net/room_link.h"

#include <algorithm>

#include "engine/net/msgpack_reader.h"
#include "engine/net/msgpack_writer.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace {

// The framing's first byte.
enum class Frame : std::uint8_t {
    // Only RoomData and RoomDataBytes carry messages to the owner. RoomState and RoomStatePatch
    // are dropped without a log line, in TakesData.
    JoinRoom = 10,
    Error = 11,
    LeaveRoom = 12,
    RoomData = 13,
    RoomState = 14,
    RoomStatePatch = 15,
    RoomDataBytes = 17,
};

constexpr int CLOSE_WITH_ERROR = 4002;
constexpr std::size_t MAX_ID_LENGTH = 128;

// Shared by all links and read at each Advance, so a new limit also holds for links already under
// way. Only the HTTP timeout of a request already posted keeps the old join limit.
std::chrono::milliseconds silenceLimit = RoomLink::SILENCE_LIMIT;
std::chrono::milliseconds joinLimit = RoomLink::JOIN_LIMIT;

// These texts go unescaped into the path and query that Open builds, so a '/', '?' or '&' must not
// pass. The cast is needed because std::isalnum is undefined for negative char values.
bool IsIdentifier(std::string_view text) {
    const auto allowed = [](char each) {
        return std::isalnum(static_cast<unsigned char>(each)) || each == '_' || each == '-';
    };
    return !text.empty() && text.size() <= MAX_ID_LENGTH && std::ranges::all_of(text, allowed);
}

// Empty passes because the address is optional: Open then stays with the server's own. The target
// must come out as the bare "/", so that the text cannot bring a path that Open would not expect.
bool IsHostAndPort(std::string_view text) {
    WebAddress ignored;
    return text.empty() ||
           (text.size() <= MAX_ID_LENGTH &&
            WebAddress::Parse("ws://" + std::string(text), ignored) && ignored.target == "/");
}

bool IsSafe(const RoomSeat& seat) {
    return IsIdentifier(seat.roomId) && IsIdentifier(seat.processId) &&
           IsIdentifier(seat.sessionId) && IsHostAndPort(seat.publicAddress);
}

// A string from a MessagePack map entry, or false when it is not one.
bool ReadString(MsgpackReader& reader, std::string& text) {
    // On false `text` is unchanged, but the reader may already have moved past the item.
    MsgpackItem item;
    if (!reader.Read(item) || item.kind != MsgpackKind::String) {
        return false;
    }
    text = std::string(item.bytes);
    return true;
}

bool IsData(Frame code) {
    return code == Frame::RoomData || code == Frame::RoomDataBytes;
}

// A data frame's type and payload, when its type reads as one.
bool SplitData(std::string_view frame, std::string_view& type, std::string_view& payload) {
    // Both results are views into `frame` and last only as long as its bytes. The payload is
    // whatever follows the type, unread here and possibly empty.
    MsgpackReader reader(frame);
    MsgpackItem item;
    if (!reader.Read(item) || item.kind != MsgpackKind::String) {
        return false;
    }
    type = item.bytes;
    payload = reader.Rest();
    return true;
}

}  // namespace

// `code` is written only when the reply carries an error, so the caller sets it beforehand.
// `error` is written on every failure.
std::optional<RoomSeat> RoomSeat::FromJson(std::string_view json, std::string& error, int& code) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object and so fails the next check.
    const Json reply = Json::parse(json, nullptr, false);
    if (!reply.is_object()) {
        error = "not a seat";
        return std::nullopt;
    }
    if (reply.contains("error")) {
        error = reply["error"].is_string() ? reply["error"].get<std::string>() : "refused";
        code = reply.contains("code") && reply["code"].is_number_integer()
                   ? reply["code"].get<int>()
                   : 0;
        return std::nullopt;
    }
    // A missing field and one that is not a string both read as empty. IsSafe then refuses that
    // for the three ids and accepts it for the public address.
    const auto text = [](const Json& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? found->get<std::string>()
                                                           : std::string();
    };
    const auto room = reply.find("room");
    if (room == reply.end() || !room->is_object()) {
        error = "not a seat";
        return std::nullopt;
    }
    RoomSeat seat{text(*room, "roomId"), text(*room, "processId"), text(reply, "sessionId"),
                  text(*room, "publicAddress")};
    if (!IsSafe(seat)) {
        error = "not a seat";
        return std::nullopt;
    }
    return seat;
}

// Keys may come in any order, and unknown ones are skipped whole, so the server may add fields. A
// count larger than the bytes present ends in a failed read.
std::optional<RoomSeat> RoomSeat::FromMsgpack(std::string_view bytes) {
    MsgpackReader reader(bytes);
    MsgpackItem item;
    RoomSeat seat;
    if (!reader.Read(item) || item.kind != MsgpackKind::Map) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < item.count; ++i) {
        std::string key;
        if (!ReadString(reader, key)) {
            return std::nullopt;
        }
        if (key == "sessionId") {
            if (!ReadString(reader, seat.sessionId)) {
                return std::nullopt;
            }
            continue;
        }
        if (key != "room") {
            if (!reader.Skip()) {
                return std::nullopt;
            }
            continue;
        }
        MsgpackItem room;
        if (!reader.Read(room) || room.kind != MsgpackKind::Map) {
            return std::nullopt;
        }
        for (std::uint32_t j = 0; j < room.count; ++j) {
            std::string field;
            if (!ReadString(reader, field)) {
                return std::nullopt;
            }
            std::string* into = field == "roomId"          ? &seat.roomId
                                : field == "processId"     ? &seat.processId
                                : field == "publicAddress" ? &seat.publicAddress
                                                           : nullptr;
            // A look ahead: a wanted string is taken, anything else passed over whole.
            MsgpackReader ahead = reader;
            MsgpackItem value;
            if (into != nullptr && ahead.Read(value) && value.kind == MsgpackKind::String) {
                // `reader` moves on only when the value is taken. Otherwise it still stands before
                // the value, so Skip passes all of it, nested contents included: a nil
                // publicAddress just leaves that field empty.
                reader = ahead;
                *into = std::string(value.bytes);
            } else if (!reader.Skip()) {
                return std::nullopt;
            }
        }
    }
    // Bytes left over after the map refuse the seat, as does a required id that never came.
    if (!reader.AtEnd() || !IsSafe(seat)) {
        return std::nullopt;
    }
    return seat;
}

std::unique_ptr<RoomLink> RoomLink::JoinOrCreate(const WebAddress& server, std::string_view kind,
                                                 std::string optionsJson) {
    std::unique_ptr<RoomLink> link(new RoomLink());
    link->server = server;
    // The join limit counts from here through the request and the socket's join together: Advance
    // does not restart the clock when the seat arrives.
    link->started = std::chrono::steady_clock::now();
    HttpOptions options{
        .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
        // The link's own limit comes first and says why.
        .timeoutSeconds = std::chrono::duration<float>(joinLimit).count() + 1,
        .maxReplyBytes = 64 << 10};
    link->seeking = Http::Post(server.HttpUrl("/matchmake/joinOrCreate/" + std::string(kind)),
                               std::move(optionsJson), std::move(options));
    return link;
}

// For a seat already held, so Seeking is passed over. The seat should come from one of RoomSeat's
// two parsers, because Open puts its fields into the address without checking them again.
std::unique_ptr<RoomLink> RoomLink::Take(const WebAddress& server, const RoomSeat& seat,
                                         Decoder decoder) {
    std::unique_ptr<RoomLink> link(new RoomLink());
    link->server = server;
    link->started = std::chrono::steady_clock::now();
    link->Open(seat, std::move(decoder));
    return link;
}

RoomLink::~RoomLink() {
    // No LeaveRoom frame is sent here. An owner that wants a proper goodbye calls Leave and keeps
    // advancing until Left is reported.
    if (socket) {
        socket->Abandon();
    }
}

void RoomLink::SetSilenceLimit(std::chrono::milliseconds limit) {
    silenceLimit = limit;
}

void RoomLink::SetJoinLimit(std::chrono::milliseconds limit) {
    joinLimit = limit;
}

void RoomLink::Open(const RoomSeat& seat, Decoder decoder) {
    WebAddress address = server;
    if (!seat.publicAddress.empty()) {
        // The result is not looked at because IsHostAndPort has already parsed this same text.
        WebAddress::Parse("ws://" + seat.publicAddress, address);
    }
    // Process "p1", room "r1" and session "s1" give "/p1/r1?sessionId=s1".
    address.target = "/" + seat.processId + "/" + seat.roomId + "?sessionId=" + seat.sessionId;
    phase = Phase::Opening;
    // The decoder made below captures nothing of the link, so it reads no phase from the network
    // thread and does not depend on the link's lifetime.
    WebSocket::Decoder frames;
    if (decoder) {
        // The network thread's: only the frame itself is read, and whether it will be taken is
        // the owner's to say, as the owner's phase stands when it takes it.
        frames = [decoder = std::move(decoder)](
                     std::string_view frame) -> std::unique_ptr<WebSocket::Decoded> {
            std::string_view type;
            std::string_view payload;
            if (frame.empty() || !IsData(static_cast<Frame>(frame[0])) ||
                !SplitData(frame.substr(1), type, payload)) {
                // Without a decoded result the frame goes to TakeFrame, which handles joins,
                // errors and goodbyes and logs a data frame whose type does not read.
                return nullptr;
            }
            std::unique_ptr<Decoded> decoded = decoder(type, payload);
            if (!decoded) {
                return nullptr;
            }
            // The code is kept so that TakesData can judge the frame later. The type is copied
            // because it is a view into the frame.
            decoded->frame = static_cast<std::uint8_t>(frame[0]);
            decoded->type.assign(type);
            decoded->replacesBytes = true;
            return decoded;
        };
    }
    socket = WebSocket::Open(address, std::move(frames));
}

void RoomLink::Send(std::string_view type, std::string_view payload) {
    if (phase != Phase::Joined) {
        return;
    }
    // The code byte, the type as a MessagePack string, then the payload as it stands: "event"
    // takes 1 + 1 + 5 = 7 bytes before the payload, which the caller must have encoded already.
    std::string frame(1, static_cast<char>(Frame::RoomData));
    MsgpackWriter writer;
    writer.String(type);
    frame += writer.Bytes();
    frame += payload;
    socket->Send(std::move(frame));
}

// Builds the same layout as Send, but in one writer, so the payload is written straight after the
// type. `bytes` is replaced only on success.
bool RoomLink::PayloadWriter::Make(std::string& bytes) {
    MsgpackWriter frame;
    const char code = static_cast<char>(Frame::RoomData);
    frame.Raw(std::string_view(&code, 1));
    frame.String(Type());
    if (!Write(frame)) {
        return false;
    }
    bytes = frame.Take();
    return true;
}

void RoomLink::SendWritten(std::shared_ptr<PayloadWriter> write) {
    // The phase is judged now, as the writer is handed over; Make does not look at it again.
    if (phase != Phase::Joined) {
        return;
    }
    socket->SendMade(std::move(write));
}

// The caller supplies the whole frame, its code byte included.
void RoomLink::SendFrame(std::string frame) {
    if (phase == Phase::Joined) {
        socket->Send(std::move(frame));
    }
}

void RoomLink::Leave() {
    // Leaving a joined room takes time: the goodbye goes out ahead of the close, and Left is
    // reported by a later Advance. Before joining, the link is Done at once and nothing is
    // reported. A second call changes nothing.
    if (phase == Phase::Joined) {
        socket->Send(std::string(1, static_cast<char>(Frame::LeaveRoom)));
        socket->Close();
        phase = Phase::Leaving;
        // The clock is reused: from here the join limit bounds the wait for the socket to close.
        started = std::chrono::steady_clock::now();
        return;
    }
    if (phase != Phase::Leaving && phase != Phase::Done) {
        // Nothing to leave yet: the seat is given up with the connection.
        seeking.reset();
        if (socket) {
            socket->Abandon();
        }
        phase = Phase::Done;
    }
}

void RoomLink::Flush() {
    if (socket) {
        socket->Flush();
    }
}

void RoomLink::Finish(std::vector<Report>& reports, Change change, Why why, std::string detail,
                      int closeCode) {
    // Being Done makes later calls of Advance return nothing, so the report added here is the
    // link's last.
    phase = Phase::Done;
    seeking.reset();
    if (socket) {
        socket->Abandon();
    }
    // The detail quotes what the server said, and goes to the log.
    reports.push_back(
        {.change = change, .why = why, .closeCode = closeCode, .detail = Log::Escape(detail)});
}

std::vector<RoomLink::Report> RoomLink::Advance() {
    std::vector<Report> reports;
    if (phase == Phase::Done) {
        return reports;
    }
    const auto now = std::chrono::steady_clock::now();
    if (phase == Phase::Seeking) {
        if (!seeking->IsDone()) {
            if (now - started > joinLimit) {
                Finish(reports, Change::Failed, Why::Timeout, "no seat in time");
            }
            return reports;
        }
        // A reply later than the limit is still read, so that a refusal keeps its reason. A seat
        // in it meets the same limit further down, since the clock still runs.
        std::string error = seeking->Error();
        if (!error.empty()) {
            // Status 0 is taken as no answer from the server at all; with any other status it did
            // answer, and the error counts as a refusal.
            Finish(reports, Change::Failed,
                   seeking->Status() == 0 ? Why::Unreachable : Why::Refused, error);
            return reports;
        }
        int code = 0;
        const std::optional<RoomSeat> seat = RoomSeat::FromJson(seeking->Body(), error, code);
        if (!seat) {
            Finish(reports, Change::Failed, Why::Refused, error, code);
            return reports;
        }
        // Open moves the phase to Opening, so this same call goes on to the socket below.
        seeking.reset();
        Open(*seat, {});
    }
    socket->Take(taken);
    if (!taken.empty()) {
        // A report a message, and room for one more that ends the link, made at once rather
        // than grown message by message.
        reports.reserve(taken.size() + 1);
    }
    for (WebSocket::Incoming& incoming : taken) {
        Take(reports, incoming);
        // Messages behind the one that ended the link are not reported; those reported before it
        // are kept.
        if (phase == Phase::Done) {
            return reports;
        }
    }
    // The limits are judged after the waiting messages, so a join that has already arrived counts
    // even when this step comes late.
    const bool joining = phase == Phase::Opening || phase == Phase::Confirming;
    if (joining && now - started > joinLimit) {
        Finish(reports, Change::Failed, Why::Timeout, "no room in time");
    } else if (phase == Phase::Joined && now - socket->LastHeard() > silenceLimit) {
        Finish(reports, Change::Lost, Why::Timeout, "the server fell silent");
    } else if (phase == Phase::Leaving && now - started > joinLimit) {
        // A leave does not fail: with or without the server's close, the owner gets Left.
        Finish(reports, Change::Left, Why::None, "left without a goodbye");
    }
    return reports;
}

void RoomLink::Take(std::vector<Report>& reports, WebSocket::Incoming& incoming) {
    switch (incoming.change) {
        case WebSocket::Change::Opened:
            // An open socket is not yet a room: the server must still send its JoinRoom frame,
            // which TakeFrame accepts only in this phase.
            phase = Phase::Confirming;
            return;
        case WebSocket::Change::Message:
            if (incoming.decoded) {
                // The socket's decoder, when there is one, is the link's own, which makes only
                // these, and only of data frames whose type reads.
                TakeDecoded(reports, std::unique_ptr<Decoded>(
                                         static_cast<Decoded*>(incoming.decoded.release())));
            } else {
                TakeFrame(reports, incoming.bytes);
            }
            return;
        case WebSocket::Change::Closed:
            break;
    }
    // The same close means three things: the expected end while leaving, a loss once joined, and a
    // failed attempt before that.
    if (phase == Phase::Leaving) {
        Finish(reports, Change::Left, Why::None, incoming.reason, incoming.closeCode);
    } else if (phase == Phase::Joined) {
        Finish(reports, Change::Lost, Why::Closed, incoming.reason, incoming.closeCode);
    } else {
        // A close while Opening means the connection was never made. In Confirming the server had
        // been reached, so its close is a refusal.
        const Why why = phase == Phase::Opening ? Why::Unreachable : Why::Refused;
        Finish(reports, Change::Failed, why, incoming.reason, incoming.closeCode);
    }
}

void RoomLink::TakeFrame(std::vector<Report>& reports, std::string_view frame) {
    if (frame.empty()) {
        return;
    }
    const auto code = static_cast<Frame>(frame[0]);
    frame.remove_prefix(1);
    // A JoinRoom frame in another phase falls through to TakesData, which drops it.
    if (code == Frame::JoinRoom && phase == Phase::Confirming) {
        // A token and the state's serializer, each after its length, then the state's handshake.
        const std::size_t tokenLength = frame.empty() ? 0 : static_cast<std::uint8_t>(frame[0]);
        // The first test makes sure the second length can be read, the second that its text is
        // there. A token of 9 and a serializer of 4 need 11 bytes for the one and 2 + 9 + 4 = 15
        // for the other. An empty frame fails the first. The handshake behind them is not read.
        if (frame.size() < 1 + tokenLength + 1 ||
            frame.size() < 2 + tokenLength + static_cast<std::uint8_t>(frame[1 + tokenLength])) {
            Finish(reports, Change::Failed, Why::BadFrame, "a join that does not parse");
            return;
        }
        // Goes straight to the socket, since Send and SendFrame still drop frames in this phase,
        // and so precedes anything the owner sends.
        socket->Send(std::string(1, static_cast<char>(Frame::JoinRoom)));
        phase = Phase::Joined;
        reports.push_back({.change = Change::Joined});
        return;
    }
    // Only logged, with no change of phase: the link ends through the socket's close or a limit,
    // not here.
    if (code == Frame::Error) {
        MsgpackReader reader(frame);
        MsgpackItem number;
        MsgpackItem text;
        if (reader.Read(number) && reader.Read(text) && text.kind == MsgpackKind::String) {
            Log::Warn("The server refused a seat: {} \"{}\"", number.integer,
                      Log::Escape(text.bytes));
        }
        return;
    }
    // In a joined room this answers with the client's own goodbye, so the close that follows is
    // reported as Left, not Lost.
    if (code == Frame::LeaveRoom) {
        Leave();
        return;
    }
    if (!TakesData(static_cast<std::uint8_t>(code))) {
        return;
    }
    std::string_view type;
    std::string_view payload;
    if (!SplitData(frame, type, payload)) {
        Log::Warn("Dropped a server message without a type");
        return;
    }
    // Copied because both are views into the incoming frame, which the report outlives.
    reports.push_back(
        {.change = Change::Message, .type = std::string(type), .payload = std::string(payload)});
}

void RoomLink::TakeDecoded(std::vector<Report>& reports, std::unique_ptr<Decoded> decoded) {
    // A frame may have been decoded before the join was taken or after leaving began, so the phase
    // is asked here, in the owner's step.
    if (!TakesData(decoded->frame)) {
        return;
    }
    // The type is moved out first, so it is found in the report and no longer in `decoded`. The
    // report's payload stays empty.
    Report report{.change = Change::Message, .type = std::move(decoded->type)};
    report.decoded = std::move(decoded);
    reports.push_back(std::move(report));
}

bool RoomLink::TakesData(std::uint8_t code) {
    const auto kind = static_cast<Frame>(code);
    // Data counts only while joined; data that comes before the join is dropped with the warning
    // below.
    if (IsData(kind) && phase == Phase::Joined) {
        return true;
    }
    // What was under way as this client left is of no more interest.
    const bool quiet =
        phase == Phase::Leaving || kind == Frame::RoomState || kind == Frame::RoomStatePatch;
    if (!quiet) {
        Log::Warn("Dropped a frame of the unknown kind {} from the server", static_cast<int>(code));
    }
    return false;
}
