#include "engine/net/room_client.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_clients.h"
#include "engine/net/net_message.h"
#include "engine/net/room_link.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace {

constexpr int KICKED = 4101;  // The close code of a member the master sent away.
constexpr int MAX_ROOM_SIZE = 16;
constexpr std::size_t MAX_NAME_LENGTH = 128;
constexpr std::int64_t MAX_ACTOR = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t MAX_REQUEST = std::numeric_limits<std::int32_t>::max();

enum class Connection { Disconnected, Connecting, Connected };
enum class Seeking { None, Random, Create, Join };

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
        case RoomLink::Why::Refused:
            return report.closeCode == RoomLink::AUTH_FAILED ? RoomCause::VersionRefused
                                                             : RoomCause::ServerUnreachable;
        default:
            return RoomCause::ConnectionClosed;
    }
}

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

// A bin map of values, each decoded; nothing when any value is not one of ours.
std::optional<NetTable> DecodeBins(const NetMessage::BinMap& bins) {
    NetTable table;
    for (const auto& [key, bytes] : bins) {
        if (!bytes) {
            table.Set(key, NetValue());
            continue;
        }
        std::optional<NetValue> value = Decode(*bytes);
        if (!value) {
            return std::nullopt;
        }
        table.Set(key, std::move(*value));
    }
    return table;
}

std::optional<NetTable> DecodeTable(const std::optional<std::string>& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<NetValue> value = Decode(*bytes);
    if (!value || value->Kind() != NetKind::Table) {
        return std::nullopt;
    }
    return value->AsTable();
}

}  // namespace

struct RoomClient::State {
    RoomListener& listener;
    int registration = 0;
    Connection connection = Connection::Disconnected;
    WebAddress server;
    std::string version;
    std::unique_ptr<RoomLink> hub;
    std::unique_ptr<RoomLink> match;
    std::chrono::steady_clock::time_point connectStarted;

    // The request that is waiting for its seat, and what it was.
    Seeking seeking = Seeking::None;
    std::int64_t request = 0;
    bool leaving = false;

    // The room, once joined.
    bool inRoom = false;
    std::string roomName;
    int maxPlayers = 0;
    bool open = false;
    NetTable roomProperties;
    int master = 0;
    int localActor = 0;
    std::vector<RoomPlayer> players;
    RoomPlayer outside{.isLocal = true};
    std::vector<std::function<void()>> deferred;

    explicit State(RoomListener& listener) : listener(listener) {}

    RoomPlayer* Find(int actor) {
        const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
        return found == players.end() ? nullptr : &*found;
    }

    RoomPlayer& Local() {
        RoomPlayer* local = inRoom ? Find(localActor) : nullptr;
        return local != nullptr ? *local : outside;
    }

    void SetMaster(int actor) {
        master = actor;
        for (RoomPlayer& each : players) {
            each.isMaster = each.actor == actor;
        }
    }

    void Send(std::string_view type, const MsgpackWriter& writer) {
        if (match && match->IsJoined()) {
            match->Send(type, writer.Bytes());
        }
    }

    void Ask(std::string_view type, Seeking kind, MsgpackWriter& fields, std::uint32_t count) {
        MsgpackWriter writer;
        writer.Map(count + 1);
        writer.String("req");
        request = request >= MAX_REQUEST ? 1 : request + 1;
        writer.Int(request);
        writer.Raw(fields.Bytes());
        hub->Send(type, writer.Bytes());
        seeking = kind;
    }

    void ForgetRoom() {
        inRoom = false;
        leaving = false;
        outside.properties = Local().properties;
        players.clear();
        roomProperties = NetTable();
        roomName.clear();
        maxPlayers = 0;
        master = 0;
        localActor = 0;
    }

    void Drop(std::string_view what) { Log::Warn("Dropped a match server report: {}", what); }

    void Receive();
    void ReceiveHub(const RoomLink::Report& report);
    void ReceiveMatch(const RoomLink::Report& report);
    void SeatFailed();
    void Lose(RoomCause cause);
    void TakeHubMessage(const std::string& type, const NetMessage& message);
    void TakeMatchMessage(const std::string& type, const NetMessage& message);
    bool TakeJoined(const NetMessage& message);
    bool TakeEntered(const NetMessage& message);
    bool TakeLeft(const NetMessage& message);
    bool TakeMaster(const NetMessage& message);
    bool TakePlayerProperties(const NetMessage& message);
    bool TakeRoomProperties(const NetMessage& message);
    bool TakeEvent(const NetMessage& message);
};

void RoomClient::State::Receive() {
    for (const std::function<void()>& report : std::exchange(deferred, {})) {
        report();
    }
    if (hub) {
        for (const RoomLink::Report& report : hub->Advance()) {
            ReceiveHub(report);
            if (!hub) {
                return;
            }
        }
    }
    if (match) {
        for (const RoomLink::Report& report : match->Advance()) {
            ReceiveMatch(report);
            if (!match) {
                return;
            }
        }
    }
}

void RoomClient::State::ReceiveHub(const RoomLink::Report& report) {
    switch (report.change) {
        case RoomLink::Change::Joined:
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
            Log::Info("The match server could not be reached: {}", report.detail);
            hub.reset();
            connection = Connection::Disconnected;
            listener.OnConnectFailed(CauseOf(report));
            return;
        case RoomLink::Change::Lost:
            Log::Info("The match server connection was lost: {}", report.detail);
            return Lose(CauseOf(report));
        case RoomLink::Change::Left:
            return;
    }
}

void RoomClient::State::Lose(RoomCause cause) {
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
    if (*req != request || seeking == Seeking::None) {
        return;  // The answer to a request given up.
    }
    if (type == "seat") {
        const std::optional<std::string_view> raw = message.Raw("reservation");
        const std::optional<RoomSeat> seat = raw ? RoomSeat::FromMsgpack(*raw) : std::nullopt;
        if (!seat) {
            Drop("a seat that does not parse");
            return SeatFailed();
        }
        match = RoomLink::Take(server, *seat);
        return;
    }
    const Seeking was = seeking;
    if (type == "random_failed" && was == Seeking::Random) {
        seeking = Seeking::None;
        return listener.OnRandomJoinFailed();
    }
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

void RoomClient::State::ReceiveMatch(const RoomLink::Report& report) {
    switch (report.change) {
        case RoomLink::Change::Joined:
            return;  // The room's own first message, "joined", says the rest.
        case RoomLink::Change::Message: {
            const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
            if (!message) {
                return Drop(report.type + " is not a map");
            }
            return TakeMatchMessage(report.type, *message);
        }
        case RoomLink::Change::Failed:
            Log::Info("A match room could not be joined: {}", report.detail);
            return SeatFailed();
        case RoomLink::Change::Left:
            match.reset();
            ForgetRoom();
            return listener.OnRoomLeft();
        case RoomLink::Change::Lost:
            // A member who lost the room, kicked or not, has lost the service too.
            Log::Info("The match room connection was lost: {}", report.detail);
            if (!inRoom) {
                return SeatFailed();
            }
            return Lose(CauseOf(report));
    }
}

void RoomClient::State::TakeMatchMessage(const std::string& type, const NetMessage& message) {
    using Handler = bool (State::*)(const NetMessage&);
    static const std::pair<std::string_view, Handler> HANDLERS[] = {
        {"joined", &State::TakeJoined},
        {"entered", &State::TakeEntered},
        {"left", &State::TakeLeft},
        {"master", &State::TakeMaster},
        {"player_props", &State::TakePlayerProperties},
        {"room_props", &State::TakeRoomProperties},
        {"event", &State::TakeEvent},
    };
    if (leaving) {
        return;
    }
    const bool isJoined = type == "joined";
    if (isJoined == inRoom) {
        return Drop(type + (inRoom ? " while in the room" : " before joining"));
    }
    for (const auto& [name, handler] : HANDLERS) {
        if (name == type) {
            if (!(this->*handler)(message)) {
                Drop(type + " of the wrong shape");
            }
            return;
        }
    }
    Drop("an unknown " + type);
}

bool RoomClient::State::TakeJoined(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto masterActor = message.Int("master", 0, MAX_ACTOR);
    const auto name = message.Text("name");
    const auto size = message.Int("size", 1, MAX_ROOM_SIZE);
    const auto isOpen = message.Bool("open");
    const auto bins = message.Bins("props", true);
    const auto members = message.Messages("players");
    const auto properties = bins ? DecodeBins(*bins) : std::nullopt;
    if (!actor || !masterActor || !name || name->size() > MAX_NAME_LENGTH || !size || !isOpen ||
        !properties || !members || members->empty() ||
        static_cast<std::int64_t>(members->size()) > *size) {
        return false;
    }
    std::vector<RoomPlayer> joined;
    for (const NetMessage& member : *members) {
        const auto each = member.Int("actor", 1, MAX_ACTOR);
        const auto userId = member.Text("userId");
        const auto table = DecodeTable(member.Bin("props"));
        const bool repeated = each && std::ranges::any_of(joined, [&](const RoomPlayer& seen) {
                                  return seen.actor == *each;
                              });
        if (!each || !userId || userId->size() > MAX_NAME_LENGTH || !table || repeated) {
            return false;
        }
        joined.push_back(
            {.actor = static_cast<int>(*each), .userId = *userId, .properties = *table});
    }
    const auto self = std::ranges::find(joined, static_cast<int>(*actor), &RoomPlayer::actor);
    if (self == joined.end()) {
        return false;
    }
    self->isLocal = true;
    // The own id is known here, and the own table is the one this client keeps.
    self->userId = outside.userId;
    self->properties = outside.properties;

    const Seeking was = seeking;
    seeking = Seeking::None;
    inRoom = true;
    players = std::move(joined);
    localActor = static_cast<int>(*actor);
    roomName = *name;
    maxPlayers = static_cast<int>(*size);
    open = *isOpen;
    roomProperties = NetTable();
    for (const auto& [key, value] : *properties) {
        if (!value.IsNull()) {
            roomProperties.Set(key, value);
        }
    }
    SetMaster(Find(static_cast<int>(*masterActor)) != nullptr ? static_cast<int>(*masterActor) : 0);
    if (was == Seeking::Create) {
        listener.OnRoomCreated();
    }
    listener.OnRoomJoined();
    return true;
}

bool RoomClient::State::TakeEntered(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto userId = message.Text("userId");
    const auto table = DecodeTable(message.Bin("props"));
    if (!actor || !userId || userId->size() > MAX_NAME_LENGTH || !table ||
        Find(static_cast<int>(*actor))) {
        return false;
    }
    players.push_back({.actor = static_cast<int>(*actor), .userId = *userId, .properties = *table});
    const RoomPlayer entered = players.back();
    listener.OnPlayerEntered(entered);
    return true;
}

bool RoomClient::State::TakeLeft(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto masterActor = message.Int("master", 0, MAX_ACTOR);
    if (!actor || !masterActor || *actor == localActor || !Find(static_cast<int>(*actor))) {
        return false;
    }
    const auto gone = std::ranges::find(players, static_cast<int>(*actor), &RoomPlayer::actor);
    const RoomPlayer leaver = *gone;
    players.erase(gone);
    listener.OnPlayerLeft(leaver);
    if (*masterActor != master && Find(static_cast<int>(*masterActor)) != nullptr) {
        SetMaster(static_cast<int>(*masterActor));
        listener.OnMasterSwitched(*Find(master));
    }
    return true;
}

bool RoomClient::State::TakeMaster(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    if (!actor || !Find(static_cast<int>(*actor))) {
        return false;
    }
    SetMaster(static_cast<int>(*actor));
    listener.OnMasterSwitched(*Find(master));
    return true;
}

bool RoomClient::State::TakePlayerProperties(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto table = DecodeTable(message.Bin("props"));
    RoomPlayer* player = actor ? Find(static_cast<int>(*actor)) : nullptr;
    // The own table was reported when it was set; the server never echoes it.
    if (player == nullptr || player->isLocal || !table) {
        return false;
    }
    player->properties = *table;
    const RoomPlayer copy = *player;
    listener.OnPlayerPropertiesChanged(copy, copy.properties);
    return true;
}

bool RoomClient::State::TakeRoomProperties(const NetMessage& message) {
    const auto bins = message.Bins("props", true);
    const auto changed = bins ? DecodeBins(*bins) : std::nullopt;
    const bool badOpen = message.Has("open") && !message.Bool("open");
    const bool badVisible = message.Has("visible") && !message.Bool("visible");
    if (!changed || badOpen || badVisible) {
        return false;
    }
    for (const auto& [key, value] : *changed) {
        if (value.IsNull()) {
            roomProperties.Erase(key);
        } else {
            roomProperties.Set(key, value);
        }
    }
    if (const auto isOpen = message.Bool("open")) {
        open = *isOpen;
    }
    listener.OnRoomPropertiesChanged(*changed);
    return true;
}

bool RoomClient::State::TakeEvent(const NetMessage& message) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto code = message.Int("code", 0, 255);
    const auto bytes = message.Bin("content");
    const std::optional<NetValue> content = bytes ? Decode(*bytes) : std::nullopt;
    if (!actor || !code || !content) {
        return false;
    }
    listener.OnEvent(static_cast<std::uint8_t>(*code), *content, static_cast<int>(*actor));
    return true;
}

RoomClient::RoomClient(RoomListener& listener) : state(std::make_unique<State>(listener)) {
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
    NetClients::Remove(state->registration);
}

void RoomClient::Connect(std::string_view serverUrl, std::string_view version,
                         std::string_view userId) {
    if (state->connection != Connection::Disconnected) {
        return;
    }
    state->version = std::string(version);
    state->outside.userId = std::string(userId);
    state->connection = Connection::Connecting;
    if (!WebAddress::Parse(serverUrl, state->server)) {
        Log::Warn("The match server address \"{}\" is not one to connect to", serverUrl);
        // Failed at once, but reported like any other failure: in the next step.
        state->hub = RoomLink::JoinOrCreate(WebAddress{}, "hub", "{}");
        return;
    }
    Json options = {{"version", state->version}, {"userId", state->outside.userId}};
    state->hub = RoomLink::JoinOrCreate(state->server, "hub", options.dump());
}

void RoomClient::Disconnect() {
    if (state->connection == Connection::Disconnected) {
        return;
    }
    const bool wasInRoom = state->inRoom;
    state->hub.reset();
    if (state->match) {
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
    return IsConnected() && state->seeking == Seeking::None && !state->leaving;
}

bool RoomClient::JoinRandomRoom(const NetTable& expectedProperties, int expectedMaxPlayers) {
    if (!IsConnectedAndReady() || InRoom() || expectedMaxPlayers < 1 ||
        expectedMaxPlayers > MAX_ROOM_SIZE) {
        return false;
    }
    MsgpackWriter fields;
    fields.String("size");
    fields.Int(expectedMaxPlayers);
    fields.String("props");
    WriteBinTable(fields, expectedProperties);
    state->Ask("random", Seeking::Random, fields, 2);
    return true;
}

bool RoomClient::CreateRoom(std::string_view name, const RoomOptions& options) {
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

void RoomClient::SetLocalProperties(const NetTable& properties) {
    RoomPlayer& local = state->Local();
    local.properties = properties;
    const RoomPlayer copy = local;
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("props");
    writer.Binary(Encode(NetValue(properties)));
    state->Send("player_props", writer);
    state->listener.OnPlayerPropertiesChanged(copy, copy.properties);
}

std::vector<const RoomPlayer*> RoomClient::Players() const {
    std::vector<const RoomPlayer*> all;
    for (const RoomPlayer& each : state->players) {
        all.push_back(&each);
    }
    return all;
}

std::vector<const RoomPlayer*> RoomClient::Others() const {
    std::vector<const RoomPlayer*> others;
    for (const RoomPlayer& each : state->players) {
        if (!each.isLocal) {
            others.push_back(&each);
        }
    }
    return others;
}

bool RoomClient::IsMaster() const {
    return state->inRoom && state->master == state->localActor;
}

bool RoomClient::SetMaster(int actor) {
    if (!state->inRoom || state->leaving || state->Find(actor) == nullptr) {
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
    writer.Binary(Encode(content));
    state->Send("event", writer);
    return true;
}
