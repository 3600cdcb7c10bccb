// The match service's client: connects to the server's hub, finds, creates or joins a room, and
// keeps a copy of that room (its properties, its master, its players and theirs) that the server's
// reports keep up to date in the room's one order. It never blocks: reports reach the listener in
// the step's network phase, and what a step sends leaves at the end of that step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/net_value.h"

class MsgpackWriter;

// Writes a table as one MessagePack map, as Encode writes a table, from what it holds alone:
// nothing changes that once it is handed over, so it may run on the network thread.
struct RoomTableWriter {
    virtual ~RoomTableWriter() = default;
    virtual void Write(MsgpackWriter& writer) const = 0;
};

// What a listener makes of another player's table as it arrives, on the network thread, so that
// the step that reports the table only takes it (see RoomClient::SetTableReader).
struct RoomTableReading {
    virtual ~RoomTableReading() = default;
};

struct RoomPlayer {
    int actor = 0;  // The server's number for the player, in join order.
    std::string
        userId;  // Empty when the room does not publish user ids (the own one is always known).
    NetTable properties;
    bool isMaster = false;
    bool isLocal = false;
    // New whenever `properties` is, so that a copy made from it can tell whether it is still
    // current without comparing the tables.
    std::uint64_t revision = 0;
    // What the table reader made of this revision's table, when it came from the server and a
    // reader was set; nothing otherwise.
    std::shared_ptr<RoomTableReading> reading;
};

struct RoomOptions {
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    NetTable properties;                 // The room's properties at creation.
    std::vector<std::string> lobbyKeys;  // Which of them a random join matches on.
    bool publishUserIds = false;
};

enum class RoomCause {
    None,
    ServerUnreachable,
    Timeout,
    ConnectionClosed,
    Kicked,
    VersionRefused,
    IdRefused,  // The user id is bound to another secret: another player's.
    BadReply
};

// Every report; those a listener leaves alone do nothing.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void OnConnected() {}
    virtual void OnConnectFailed(RoomCause /*cause*/) {}     // Within 9 s of Connect.
    virtual void OnConnectionFailed(RoomCause /*cause*/) {}  // An established connection was lost.
    virtual void OnDisconnected() {}
    virtual void OnRoomCreated() {}
    virtual void OnRoomCreateFailed(const std::string& /*reason*/) {}
    // The room, its master and everyone's properties are already held.
    virtual void OnRoomJoined() {}
    virtual void OnRoomJoinFailed(const std::string& /*reason*/) {}
    virtual void OnRandomJoinFailed() {}
    virtual void OnRoomLeft() {}
    virtual void OnPlayerEntered(const RoomPlayer& /*player*/) {}  // The count is already raised.
    virtual void OnPlayerLeft(const RoomPlayer& /*player*/) {}     // Already gone from the list.
    virtual void OnMasterSwitched(const RoomPlayer& /*newMaster*/) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*player*/,
                                           const NetTable& /*properties*/) {}
    virtual void OnRoomPropertiesChanged(const NetTable& /*changed*/) {}
    virtual void OnEvent(std::uint8_t /*code*/, const NetValue& /*content*/, int /*senderActor*/) {}
    // Once a step, after all that came in it was reported.
    virtual void OnReportsDelivered() {}
};

class RoomClient {
public:
    explicit RoomClient(RoomListener& listener);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    // Runs on the network thread on each other player's table as it arrives, and what it returns
    // goes with that player's table (RoomPlayer::reading). It may read nothing but the table it
    // is given, and may still run after the client is gone. Set before a room is sought. Once a
    // player's next table replaces it, what it made comes back to it as `spent` with a later
    // table, to be made into that table's reading or let go of, there.
    using TableReader = std::function<std::shared_ptr<RoomTableReading>(
        const NetTable& table, std::shared_ptr<RoomTableReading> spent)>;
    void SetTableReader(TableReader reader);

    // Does nothing while connecting or connected. Clients of different versions never meet. proof:
    // the secret the server bound userId to (or binds it to now, on its first use).
    void Connect(std::string_view serverUrl, std::string_view version, std::string_view userId,
                 std::string_view proof);
    // Does nothing while disconnected; otherwise leaves any room and reports disconnected.
    void Disconnect();
    bool IsConnected() const;
    // Connected, and not busy finding, joining or leaving a room.
    bool IsConnectedAndReady() const;

    // Each is false when refused at once (not ready, or bad arguments); the answer comes later.
    bool JoinRandomRoom(const NetTable& expectedProperties, int expectedMaxPlayers);
    bool CreateRoom(std::string_view name,
                    const RoomOptions& options);  // Empty name: the server names it.
    bool JoinRoom(std::string_view name);
    bool LeaveRoom(bool becomeInactive);
    bool InRoom() const;

    // The current room; empty values outside one.
    const std::string& RoomName() const;
    int PlayerCount() const;
    int MaxPlayers() const;
    bool IsOpen() const;
    void SetOpen(bool open);
    const NetTable& RoomProperties() const;
    // Null values delete. Reaches every copy, this one too, in the room's order.
    void SetRoomProperties(const NetTable& properties);

    const RoomPlayer& LocalPlayer() const;
    const std::string& UserId() const;
    // Reports to the listener once, before returning, and sends the whole table to the others even
    // when nothing changed: never merged with an earlier call, never reduced to a difference. The
    // report hands over the client's own player and table, which a call made from the report
    // replaces: a listener that sets the table again reads nothing of the first one after it.
    void SetLocalProperties(NetTable properties);
    // The same for a table that `table` writes, but written, checked and read on the network
    // thread, in its place among what the client sends, and with nothing reported: for a caller
    // that reports the change itself. The own player's revision is new at once; its table becomes
    // the one set in the next network phase, as another player's does, unless another was set
    // meanwhile (outside a room, where nothing is sent, at once). A table that is not one of the
    // values' forms is neither sent nor taken, and logged.
    void SetLocalPropertiesLater(std::shared_ptr<const RoomTableWriter> table);
    std::vector<const RoomPlayer*> Players() const;    // In join order, the local player included.
    std::vector<const RoomPlayer*> Others() const;     // In join order.
    const RoomPlayer* Other(std::size_t index) const;  // Others()[index], null past the last.
    bool IsMaster() const;
    // The master hands mastership to anyone; any other member may only claim it for itself.
    bool SetMaster(int actor);
    bool Kick(int actor);  // The master's alone.
    // Reliable, to the others, in the room's order.
    bool RaiseEvent(std::uint8_t code, const NetValue& content);

    struct State;

private:
    std::unique_ptr<State> state;
};
