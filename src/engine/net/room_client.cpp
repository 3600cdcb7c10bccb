/*
 * Joins two connections into one client: a hub that answers requests for a seat, and the match
 * room that a seat leads to. The callbacks registered with NetClients drive it, one receiving
 * reports and passing them to the listener, the other flushing both links. A request sets seeking,
 * and the hub's answer either ends it as failed or opens the match link, whose own failure ends it
 * too. Public methods that ask for something return false when they sent nothing. The hub may be
 * lost and dialled again during a match, but losing the match room ends the whole connection.
 */
#include "engine/net/room_client.h"

#include "engine/net/net_clients.h"
#include "engine/net/room_state.h"
#include "engine/platform/json.h"

namespace {

using Seeking = RoomClient::State::Seeking;
using Connection = RoomClient::State::Connection;
constexpr int MAX_ROOM_SIZE = RoomClient::State::MAX_ROOM_SIZE;
constexpr std::size_t MAX_NAME_LENGTH = RoomClient::State::MAX_NAME_LENGTH;
constexpr std::int64_t MAX_REQUEST = RoomClient::State::MAX_REQUEST;
constexpr int KICKED = RoomClient::State::KICKED;
// The close code for a kick is looked at first, because it decides the cause whatever the link
// gives as its reason.
RoomCause CauseOf(const RoomLink::Report& report) {
    if (report.closeCode == KICKED) {
        return RoomCause::Kicked;
    }
    switch (report.why) {
        case RoomLink::Why::Unreachable:
            return RoomCause::ServerUnreachable;
        case RoomLink::Why::Timeout:
            return RoomCause::Timeout;
        case RoomLink::Why::BadFrame:
            return RoomCause::BadReply;
        // A refusal is told apart by its close code: ID_REFUSED gives IdRefused, AUTH_FAILED gives
        // VersionRefused, and any other code counts as an unreachable server.
        case RoomLink::Why::Refused:
            if (report.closeCode == RoomLink::ID_REFUSED) {
                return RoomCause::IdRefused;
            }
            return report.closeCode == RoomLink::AUTH_FAILED ? RoomCause::VersionRefused
                                                             : RoomCause::ServerUnreachable;
        default:
            return RoomCause::ConnectionClosed;
    }
}

// Each value is encoded on its own and wrapped as a binary, the form NetMessage::Bins reads. A
// null goes as a bare nil, not as a binary holding an encoded nil.
void WriteBinTable(MsgpackWriter& writer, const NetTable& table) {
    writer.Map(static_cast<std::uint32_t>(table.Size()));
    for (const auto& [key, value] : table) {
        writer.String(key);
        if (value.IsNull()) {
            writer.Nil();
        } else {
            writer.Binary(Encode(value));
        }
    }
}

// What the network thread made of each message is first touched as the message is taken, one
// after another: asked for all at once, with what each reading holds, they arrive together rather
// than each in turn. Always inlined, because GCC drops calls of a function that only prefetches.
[[gnu::always_inline]] inline void AskAhead(const std::vector<RoomLink::Report>& reports) {
    constexpr std::size_t CACHE_LINE_BYTES = 64;
    // Two lines, so ask makes two prefetches, at offsets 0 and 64. A prefetch does not fault, so a
    // reading smaller than this does no harm.
    constexpr std::size_t READING_BYTES = 2 * CACHE_LINE_BYTES;
    const auto ask = [](const void* start, std::size_t size) {
        const auto* bytes = static_cast<const char*>(start);
        for (std::size_t offset = 0; offset < size; offset += CACHE_LINE_BYTES) {
            __builtin_prefetch(bytes + offset);
        }
    };
    // The match room's decoder makes only these.
    using Arrived = RoomClient::State::Arrived;
    // The first pass asks only for the Arrived objects. The second has to read each of them to
    // find its reading, so it comes after all have been asked for.
    for (const RoomLink::Report& report : reports) {
        if (report.decoded) {
            ask(report.decoded.get(), sizeof(Arrived));
        }
    }
    for (const RoomLink::Report& report : reports) {
        const auto* arrived = static_cast<const Arrived*>(report.decoded.get());
        if (arrived != nullptr && arrived->reading) {
            ask(arrived->reading.get(), READING_BYTES);
        }
    }
}

}  // namespace

// The order matters: the listener hears OnReportsDelivered after the step's reports, and retired
// is emptied only then, so what it holds lives through all those calls.
void RoomClient::State::Receive() {
    TakeOwnLater();
    ReceiveReports();
    listener.OnReportsDelivered();
    retired.clear();
}

void RoomClient::State::ReceiveReports() {
    // The list is emptied before its reports run. A listener that calls Disconnect from one of
    // them adds to the new list, which is heard in the next step, and does not disturb this walk.
    for (const std::function<void()>& report : std::exchange(deferred, {})) {
        report();
    }
    // Without a hub, a redial in progress decides when the next address is tried.
    if (!hub && redial.Due(Redial::Clock::now())) {
        DialHub();
    }
    if (hub) {
        for (const RoomLink::Report& report : hub->Advance()) {
            ReceiveHub(report);
            // Lost: the match room, unless that went too, is still heard.
            if (!hub) {
                break;
            }
        }
    }
    if (match) {
        std::vector<RoomLink::Report> reports = match->Advance();
        AskAhead(reports);
        // Not const, because ReceiveMatch takes the decoded message out of the report.
        for (RoomLink::Report& report : reports) {
            ReceiveMatch(report);
            // Once a report has ended the match, the ones behind it belong to a room that is gone.
            if (!match) {
                return;
            }
        }
    }
}

void RoomClient::State::ReceiveHub(const RoomLink::Report& report) {
    switch (report.change) {
        case RoomLink::Change::Joined:
            if (redial.Active()) {
                redial.End();
                return;  // Back, and nothing was reported gone.
            }
            connection = Connection::Connected;
            listener.OnConnected();
            return;
        case RoomLink::Change::Message: {
            const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
            if (!message) {
                return Drop(report.type + " is not a map");
            }
            return TakeHubMessage(report.type, *message);
        }
        case RoomLink::Change::Failed:
            return HubFailed(report);
        case RoomLink::Change::Lost:
            Log::Info("The match server connection was lost: {}", report.detail);
            // A request in flight has lost its answer with the hub: that ends the connection.
            if (seeking != Seeking::None) {
                return Lose(CauseOf(report));
            }
            // With no request pending the loss goes unreported: connection keeps its value, so
            // IsConnected still answers true while the next address is tried.
            hub.reset();
            addresses.Next();
            redial.Begin(Redial::Clock::now(), addresses.Size());
            return;
        case RoomLink::Change::Left:
            return;
    }
}

// Handles a failed redial and a failed first connect, told apart by redial.Active(). In both the
// address moves on first, so that the next dial goes elsewhere.
void RoomClient::State::HubFailed(const RoomLink::Report& report) {
    Log::Info("The match server could not be reached: {}", report.detail);
    hub.reset();
    addresses.Next();
    if (redial.Active()) {
        const Redial::Clock::time_point now = Redial::Clock::now();
        // True means the redial goes on, and ReceiveReports dials again when it is due.
        if (redial.Failed(now)) {
            return;
        }
        // A match goes on without the hub, which is sought again for as long as it lasts.
        if (inRoom && match) {
            redial.Begin(now, addresses.Size());
            return;
        }
        return Lose(CauseOf(report));
    }
    // With three addresses the first failure makes this 1 and the second 2, each dialling again;
    // the third makes it 3 and is reported. With no address the first failure is reported at once.
    if (++triedAddresses < addresses.Size()) {
        return DialHub();
    }
    connection = Connection::Disconnected;
    listener.OnConnectFailed(CauseOf(report));
}

// Ends everything at once. The links, the request and the redial are cleared before the listener
// hears of it, so a callback finds the client disconnected. The room is forgotten only after
// OnConnectionFailed, so that callback can still look at it. OnRoomLeft follows if there was a
// room, and OnDisconnected comes last.
void RoomClient::State::Lose(RoomCause cause) {
    redial.End();
    hub.reset();
    match.reset();
    seeking = Seeking::None;
    const bool wasInRoom = inRoom;
    connection = Connection::Disconnected;
    listener.OnConnectionFailed(cause);
    if (wasInRoom) {
        ForgetRoom();
        listener.OnRoomLeft();
    }
    listener.OnDisconnected();
}

// The request is cleared before its failure is reported, so that the listener can ask for another
// room from within the callback; IsConnectedAndReady refuses while seeking is set. With no request
// pending nothing is reported.
void RoomClient::State::SeatFailed() {
    const Seeking was = seeking;
    seeking = Seeking::None;
    match.reset();
    switch (was) {
        case Seeking::Random:
            return listener.OnRandomJoinFailed();
        case Seeking::Create:
            return listener.OnRoomCreateFailed("unreachable");
        case Seeking::Join:
            return listener.OnRoomJoinFailed("unreachable");
        case Seeking::None:
            return;
    }
}

void RoomClient::State::TakeHubMessage(const std::string& type, const NetMessage& message) {
    const std::optional<std::int64_t> req = message.Int("req", 0, MAX_REQUEST);
    if (!req) {
        return Drop(type + " without its request");
    }
    // An answer with req 4 while request stands at 5 is passed over without a Drop, since late
    // answers are to be expected.
    if (*req != request || seeking == Seeking::None) {
        return;  // The answer to a request given up.
    }
    if (type == "seat") {
        // Taken as raw bytes, because RoomSeat parses the reservation itself.
        const std::optional<std::string_view> raw = message.Raw("reservation");
        const std::optional<RoomSeat> seat = raw ? RoomSeat::FromMsgpack(*raw) : std::nullopt;
        if (!seat) {
            Drop("a seat that does not parse");
            // A seat that cannot be used still answers the request. Without this, seeking would
            // stay set and block later requests.
            return SeatFailed();
        }
        // Seeking stays set here, since the request is not over until the room is reached; a
        // failure of this link then finds the right callback in SeatFailed. The decoder gets its
        // own copies of spent and the table reader instead of the State, so a reader set later
        // counts only for matches taken after that.
        match = RoomLink::Take(
            server, *seat,
            [spent = spent, reader = tableReader](std::string_view type, std::string_view payload) {
                return DecodeArrived(*spent, reader, type, payload);
            });
        return;
    }
    const Seeking was = seeking;
    if (type == "random_failed" && was == Seeking::Random) {
        seeking = Seeking::None;
        return listener.OnRandomJoinFailed();
    }
    // The failures below need a reason and must fit the kind of request. A join_failed while a
    // room is being created falls through to Drop and leaves the request pending.
    const std::optional<std::string> reason = message.Text("reason");
    if (type == "create_failed" && was == Seeking::Create && reason) {
        seeking = Seeking::None;
        return listener.OnRoomCreateFailed(*reason);
    }
    if (type == "join_failed" && was == Seeking::Join && reason) {
        seeking = Seeking::None;
        return listener.OnRoomJoinFailed(*reason);
    }
    Drop(type + " does not answer the request");
}

// Takes the decoded message out of the report and owns it from there; once handled, it goes back
// to spent for reuse.
void RoomClient::State::ReceiveMatch(RoomLink::Report& report) {
    switch (report.change) {
        case RoomLink::Change::Joined:
            return;  // The room's own first message, "joined", says the rest.
        case RoomLink::Change::Message: {
            // The match room's decoder makes only these.
            std::unique_ptr<Arrived> arrived(static_cast<Arrived*>(report.decoded.release()));
            // Nothing was decoded ahead, so the payload is parsed here and no reading is passed
            // along.
            if (!arrived) {
                const std::optional<NetMessage> parsed = NetMessage::Parse(report.payload);
                if (!parsed) {
                    return Drop(report.type + " is not a map");
                }
                return TakeMatchMessage(report.type, *parsed, nullptr);
            }
            if (!arrived->isMap) {
                Drop(report.type + " is not a map");
            } else {
                TakeMatchMessage(report.type, arrived->message, arrived.get());
            }
            // The spent decoder holds nothing the step still reads.
            spent->Give(std::move(arrived));
            return;
        }
        case RoomLink::Change::Failed:
            Log::Info("A match room could not be joined: {}", report.detail);
            return SeatFailed();
        case RoomLink::Change::Left:
            // A leave ends the match alone: the hub and connection are not touched, so another
            // room can be sought.
            match.reset();
            ForgetRoom();
            return listener.OnRoomLeft();
        case RoomLink::Change::Lost:
            // A member who lost the room, kicked or not, has lost the service too.
            Log::Info("The match room connection was lost: {}", report.detail);
            // The room was lost before this client became a member, so the request for a seat
            // fails and the connection to the hub lives on.
            if (!inRoom) {
                return SeatFailed();
            }
            return Lose(CauseOf(report));
    }
}

RoomClient::RoomClient(RoomListener& listener) : state(std::make_unique<State>(listener)) {
    // The callbacks hold the bare State pointer, so they must be removed before the State is
    // destroyed.
    State* held = state.get();
    state->registration = NetClients::Add({.receive = [held] { held->Receive(); },
                                           .flush =
                                               [held] {
                                                   if (held->hub) {
                                                       held->hub->Flush();
                                                   }
                                                   if (held->match) {
                                                       held->match->Flush();
                                                   }
                                               }});
}

RoomClient::~RoomClient() {
    // The body runs before the state member is destroyed, so no callback is left holding a dead
    // pointer.
    NetClients::Remove(state->registration);
}

void RoomClient::SetTableReader(TableReader reader) {
    state->tableReader = std::move(reader);
}

void RoomClient::Connect(std::string_view serverUrl, std::string_view version,
                         std::string_view userId, std::string_view proof) {
    // A second call while connecting or connected changes nothing; Disconnect has to come first.
    if (state->connection != Connection::Disconnected) {
        return;
    }
    state->version = std::string(version);
    state->outside.userId = std::string(userId);
    state->connection = Connection::Connecting;
    // Clears what an earlier connection left: a running redial would send a failure down the wrong
    // branch of HubFailed, and an old count would skip addresses.
    state->redial.End();
    state->triedAddresses = 0;
    state->addresses = ServiceAddresses::Parse(serverUrl);
    if (state->addresses.Empty()) {
        Log::Warn("The match server address \"{}\" is not one to connect to", serverUrl);
        // Failed at once, but reported like any other failure: in the next step.
        state->hub = RoomLink::JoinOrCreate(WebAddress{}, "hub", "{}");
        return;
    }
    // The proof goes with every login, so that a hub found again proves the same identity.
    Json options = {
        {"version", state->version}, {"userId", state->outside.userId}, {"proof", proof}};
    state->hubLogin = options.dump();
    state->DialHub();
}

void RoomClient::Disconnect() {
    if (state->connection == Connection::Disconnected) {
        return;
    }
    // Kept now because the room is forgotten before the deferred report runs.
    const bool wasInRoom = state->inRoom;
    state->redial.End();
    state->hub.reset();
    if (state->match) {
        // The link is dropped right below, so the leave has to be flushed here and cannot wait for
        // the regular flush.
        state->match->Leave();
        state->match->Flush();
    }
    state->match.reset();
    state->seeking = Seeking::None;
    state->connection = Connection::Disconnected;
    if (wasInRoom) {
        state->ForgetRoom();
    }
    // Reported in the next network phase, as every report is.
    state->deferred.push_back([held = state.get(), wasInRoom] {
        // The same order as in Lose: the room is reported left before the connection is reported
        // gone.
        if (wasInRoom) {
            held->listener.OnRoomLeft();
        }
        held->listener.OnDisconnected();
    });
}

bool RoomClient::IsConnected() const {
    return state->connection == Connection::Connected;
}

bool RoomClient::IsConnectedAndReady() const {
    // Being connected is not enough: the hub may be away during a redial, only one request may be
    // pending at a time, and a leave has to finish first.
    return IsConnected() && state->HubReady() && state->seeking == Seeking::None && !state->leaving;
}

bool RoomClient::JoinRandomRoom(const NetTable& expectedProperties, int expectedMaxPlayers) {
    // False means that nothing was sent and no callback will follow.
    if (!IsConnectedAndReady() || InRoom() || expectedMaxPlayers < 1 ||
        expectedMaxPlayers > MAX_ROOM_SIZE) {
        return false;
    }
    MsgpackWriter fields;
    fields.String("size");
    fields.Int(expectedMaxPlayers);
    fields.String("props");
    WriteBinTable(fields, expectedProperties);
    // The last argument is the number of key and value pairs written above, here size and props,
    // and must change with them.
    state->Ask("random", Seeking::Random, fields, 2);
    return true;
}

bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
    // Unlike JoinRoom, an empty name is let through here.
    if (!IsConnectedAndReady() || InRoom() || name.size() > MAX_NAME_LENGTH ||
        options.maxPlayers < 1 || options.maxPlayers > MAX_ROOM_SIZE) {
        return false;
    }
    MsgpackWriter fields;
    fields.String("name");
    fields.String(name);
    fields.String("size");
    fields.Int(options.maxPlayers);
    fields.String("props");
    WriteBinTable(fields, options.properties);
    fields.String("lobby");
    fields.Array(static_cast<std::uint32_t>(options.lobbyKeys.size()));
    for (const std::string& key : options.lobbyKeys) {
        fields.String(key);
    }
    fields.String("publishUserIds");
    fields.Bool(options.publishUserIds);
    fields.String("open");
    fields.Bool(options.isOpen);
    fields.String("visible");
    fields.Bool(options.isVisible);
    // Seven pairs: name, size, props, lobby, publishUserIds, open and visible.
    state->Ask("create", Seeking::Create, fields, 7);
    return true;
}

bool RoomClient::JoinRoom(std::string_view name) {
    if (!IsConnectedAndReady() || InRoom() || name.empty() || name.size() > MAX_NAME_LENGTH) {
        return false;
    }
    MsgpackWriter fields;
    fields.String("name");
    fields.String(name);
    state->Ask("join", Seeking::Join, fields, 1);
    return true;
}

bool RoomClient::LeaveRoom(bool /*becomeInactive*/) {
    // A seat is never kept for a return: a leave frees it at once.
    if (!state->inRoom || state->leaving || !state->match) {
        return false;
    }
    // Until the match reports the leave, inRoom stays true, while new requests, events, kicks and
    // changes of master are refused.
    state->leaving = true;
    state->match->Leave();
    return true;
}

bool RoomClient::InRoom() const {
    return state->inRoom;
}

const std::string& RoomClient::RoomName() const {
    return state->roomName;
}

int RoomClient::PlayerCount() const {
    return static_cast<int>(state->players.size());
}

int RoomClient::MaxPlayers() const {
    return state->maxPlayers;
}

bool RoomClient::IsOpen() const {
    return state->open;
}

void RoomClient::SetOpen(bool open) {
    // The same message as SetRoomProperties sends, with an empty set of properties and the open
    // flag added. Nothing here touches state->open, so IsOpen does not follow from this call
    // alone.
    MsgpackWriter writer;
    writer.Map(2);
    writer.String("props");
    writer.Map(0);
    writer.String("open");
    writer.Bool(open);
    state->Send("room_props", writer);
}

const NetTable& RoomClient::RoomProperties() const {
    return state->roomProperties;
}

void RoomClient::SetRoomProperties(const NetTable& properties) {
    // A null value goes out as nil under its key. The local roomProperties are not changed here.
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("props");
    WriteBinTable(writer, properties);
    state->Send("room_props", writer);
}

const RoomPlayer& RoomClient::LocalPlayer() const {
    return state->Local();
}

const std::string& RoomClient::UserId() const {
    return state->outside.userId;
}

std::vector<const RoomPlayer*> RoomClient::Players() const {
    // The pointers lead into state->players and hold only while those entries stay in place, so
    // they are not for keeping across steps.
    std::vector<const RoomPlayer*> all;
    all.reserve(state->players.size());
    for (const RoomPlayer& each : state->players) {
        all.push_back(&each);
    }
    return all;
}

std::vector<const RoomPlayer*> RoomClient::Others() const {
    std::vector<const RoomPlayer*> others;
    others.reserve(state->players.size());
    for (const RoomPlayer& each : state->players) {
        if (!each.isLocal) {
            others.push_back(&each);
        }
    }
    return others;
}

const RoomPlayer* RoomClient::Other(std::size_t index) const {
    // Gives what Others() has at this index without building the list. With players A, local, B,
    // index 1 passes A, skips the local one and returns B; index 2 runs off the end and gives
    // null.
    for (const RoomPlayer& each : state->players) {
        if (each.isLocal) {
            continue;
        }
        if (index == 0) {
            return &each;
        }
        --index;
    }
    return nullptr;
}

bool RoomClient::IsMaster() const {
    // Outside a room this is false, even if the two actor numbers happen to agree.
    return state->inRoom && state->master == state->localActor;
}

bool RoomClient::SetMaster(int actor) {
    // A member may claim it for itself; only the master may hand it to another.
    const bool allowed = actor == state->localActor || IsMaster();
    // The actor must be in the room now. True means the request was sent, not that the master has
    // changed: state->master is not set here.
    if (!state->inRoom || state->leaving || state->Find(actor) == nullptr || !allowed) {
        return false;
    }
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("actor");
    writer.Int(actor);
    state->Send("master", writer);
    return true;
}

bool RoomClient::Kick(int actor) {
    // Only the master may kick, and never itself; leaving is what LeaveRoom is for.
    if (!IsMaster() || state->leaving || actor == state->localActor ||
        state->Find(actor) == nullptr) {
        return false;
    }
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("actor");
    writer.Int(actor);
    state->Send("kick", writer);
    return true;
}

bool RoomClient::RaiseEvent(std::uint8_t code, const NetValue& content) {
    if (!state->inRoom || state->leaving) {
        return false;
    }
    MsgpackWriter writer;
    writer.Map(2);
    writer.String("code");
    writer.Int(code);
    writer.String("content");
    // The content travels as a binary of its own encoding, so a byte arrives as a byte. A null
    // content is a binary holding nil here, unlike in WriteBinTable.
    writer.Binary(Encode(content));
    state->Send("event", writer);
    return true;
}
