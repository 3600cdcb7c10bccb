// The room client's inner state, shared by the file that moves its connections and the one that
// keeps its copy of the room up to date from the server's reports.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_message.h"
#include "engine/net/room_client.h"
#include "engine/net/room_link.h"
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
    // The players of a room left while a report about one of them was heard, kept until the
    // reports are done so that the report's player stays whole.
    std::vector<std::vector<RoomPlayer>> retired;
    RoomPlayer outside{.isLocal = true};
    std::uint64_t revisions = 0;
    std::vector<std::function<void()>> deferred;
    // The own table's message, written again into the same room at each change.
    MsgpackWriter ownTable;
    MsgpackWriter ownMessage;

    explicit State(RoomListener& listener) : listener(listener) {}

    RoomPlayer* Find(int actor) {
        const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
        return found == players.end() ? nullptr : &*found;
    }

    void Renew(RoomPlayer& player) { player.revision = ++revisions; }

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
    // the listener; the bytes are not read again once they are sent.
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

    void ForgetRoom() {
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

    void Drop(std::string_view what) { Log::Warn("Dropped a match server report: {}", what); }

    void Receive();
    void ReceiveReports();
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
