// The room client's inner state, shared by the file that moves its connections and the one that
// keeps its copy of the room up to date from the server's reports. All of it is the game thread's
// but for the match room's decoder, which runs on the network thread and reads only the message
// it is given (see RoomLink::Decoder).
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/handed_back.h"
#include "engine/net/msgpack_writer.h"
#include "engine/net/net_message.h"
#include "engine/net/room_client.h"
#include "engine/net/room_link.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/log.h"

struct RoomClient::State {
    static constexpr int KICKED = 4101;  // The close code of a member the master sent away.
    static constexpr int MAX_ROOM_SIZE = 16;
    static constexpr std::size_t MAX_NAME_LENGTH = 128;
    static constexpr std::int64_t MAX_ACTOR = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int64_t MAX_REQUEST = std::numeric_limits<std::int32_t>::max();

    enum class Connection { Disconnected, Connecting, Connected };
    enum class Seeking { None, Random, Create, Join };

    RoomListener& listener;
    int registration = 0;
    Connection connection = Connection::Disconnected;
    // Where the service is; `server` is the address of the hub that answered, where its seats are.
    ServiceAddresses addresses;
    WebAddress server;
    std::string version;
    std::string hubLogin;
    std::size_t triedAddresses = 0;
    // A hub lost while in a match room or between requests is made again, quietly, with whichever
    // process answers: the room goes on meanwhile. Only a room that is lost ends its match.
    Redial redial;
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
    // The players of a room left while a report about one of them was heard, kept until the
    // reports are done so that the report's player stays whole.
    std::vector<std::vector<RoomPlayer>> retired;
    RoomPlayer outside{.isLocal = true};
    std::uint64_t revisions = 0;
    std::vector<std::function<void()>> deferred;
    // The own table's message, written again into the same room at each change.
    MsgpackWriter ownTable;
    MsgpackWriter ownMessage;
    // An own table set to be written later, as the network thread read it, waiting for the next
    // network phase to take it. Shared with that thread, under the mutex.
    struct OwnLater {
        std::mutex mutex;
        std::optional<NetTable> table;
        std::uint64_t revision = 0;  // The own player's when the table was set.
        bool refused = false;        // One set since did not read.
        // The tables that read ones replaced, to be read into again.
        HandedBack<NetTable, 2> spares;
    };
    const std::shared_ptr<OwnLater> ownLater = std::make_shared<OwnLater>();
    // The message that the own table went out in last, to carry the next once the network thread
    // has let it go.
    struct OwnTableMessage;
    std::shared_ptr<OwnTableMessage> ownLaterMessage;

    // A match room message as the network thread read it: for a player's table the player's
    // number and the table itself, decoded and checked there, and for any other its map, whose
    // views lie in `payload`, which stays where it is for as long as they do.
    // Once taken, a message goes back to the network thread to be read into again (see Spent),
    // holding what its table replaced: the player's table before and what was read of that.
    struct Arrived final : RoomLink::Decoded {
        bool isMap = false;
        std::string payload;  // Empty for a player's table, which keeps nothing of its bytes.
        NetMessage message;
        std::optional<std::int64_t> actor;  // Of a player's table: nothing when out of bounds.
        bool hasProperties = false;         // Of a player's table: one of ours.
        NetTable properties;
        std::shared_ptr<RoomTableReading> reading;  // What the table reader made of it.
    };
    // The messages that the step took, handed back with what they hold for the network thread to
    // read the next ones into and let go of the rest there: a player's table comes with the same
    // keys each time, so that reading one in builds and frees nothing, and the step frees neither
    // a message nor the table and reading that a new one replaced. Shared between the two.
    using Spent = HandedBack<std::unique_ptr<Arrived>, MAX_ROOM_SIZE>;
    // The network thread's, for the match room.
    static std::unique_ptr<RoomLink::Decoded> DecodeArrived(Spent& spent, const TableReader& reader,
                                                            std::string_view type,
                                                            std::string_view payload);
    const std::shared_ptr<Spent> spent = std::make_shared<Spent>();
    // Copied into each match room's decoder.
    TableReader tableReader;

    explicit State(RoomListener& listener) : listener(listener) {}

    RoomPlayer* Find(int actor) {
        const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
        return found == players.end() ? nullptr : &*found;
    }

    // For a new table: what was read from the one before no longer holds.
    void Renew(RoomPlayer& player) {
        player.revision = ++revisions;
        player.reading.reset();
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

    // Sends {"props": bin(encoded)} from a buffer kept from one change to the next, then tells
    // the listener.
    void SendOwnTable(std::string_view encoded) {
        RoomPlayer& local = Local();
        Renew(local);
        ownMessage.Clear();
        ownMessage.Map(1);
        ownMessage.String("props");
        ownMessage.Binary(encoded);
        Send("player_props", ownMessage);
        listener.OnPlayerPropertiesChanged(local, local.properties);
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

    // The own table that the network thread read last, if it is still the one set.
    void TakeOwnLater();

    void ForgetRoom() {
        TakeOwnLater();
        inRoom = false;
        leaving = false;
        outside.properties = Local().properties;
        Renew(outside);
        retired.push_back(std::move(players));
        players.clear();
        roomProperties = NetTable();
        roomName.clear();
        maxPlayers = 0;
        master = 0;
        localActor = 0;
    }

    // `what` quotes the server's own type names, so it is escaped.
    void Drop(std::string_view what) {
        Log::Warn("Dropped a match server report: {}", Log::Escape(what));
    }

    void DialHub() {
        server = addresses.Current();
        hub = RoomLink::JoinOrCreate(server, "hub", hubLogin);
    }
    bool HubReady() const { return hub && hub->IsJoined(); }

    void Receive();
    void ReceiveReports();
    void HubFailed(const RoomLink::Report& report);
    void ReceiveHub(const RoomLink::Report& report);
    void ReceiveMatch(RoomLink::Report& report);
    void SeatFailed();
    void Lose(RoomCause cause);
    void TakeHubMessage(const std::string& type, const NetMessage& message);
    // `arrived`, when there is one, is what the network thread made of the message.
    void TakeMatchMessage(const std::string& type, const NetMessage& message, Arrived* arrived);
    bool TakeJoined(const NetMessage& message, Arrived* arrived);
    bool TakeEntered(const NetMessage& message, Arrived* arrived);
    bool TakeLeft(const NetMessage& message, Arrived* arrived);
    bool TakeMaster(const NetMessage& message, Arrived* arrived);
    bool TakePlayerProperties(const NetMessage& message, Arrived* arrived);
    bool TakeRoomProperties(const NetMessage& message, Arrived* arrived);
    bool TakeEvent(const NetMessage& message, Arrived* arrived);
};
