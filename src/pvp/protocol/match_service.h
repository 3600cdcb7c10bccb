// What the match code needs of the multiplayer service: rooms, their players and properties, one
// event channel and the reports. The game's own server is behind it in play; tests put a scripted
// room in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pvp/protocol/prop_table.h"

/// What the match code makes of another player's table as it arrives, away from the step (see
/// MatchService::SetTableReader).
struct MatchTableReading {
    virtual ~MatchTableReading() = default;
};

struct MatchPlayer {
    /// The server's number for the player, in join order.
    int actor = 0;
    /// Empty when the room does not publish user ids.
    std::string userId;
    PropTable properties;
    bool isMaster = false;
    bool isLocal = false;
    /// What the table reader made of `properties`, when one is set and the table came as it is
    /// from the server; nothing otherwise.
    std::shared_ptr<const MatchTableReading> reading;
};

struct MatchRoomOptions {
    int maxPlayers = 2;
    bool isOpen = true;
    bool isVisible = true;
    PropTable properties;
    /// Which of the properties random joins match on.
    std::vector<std::string> lobbyKeys;
    bool publishUserIds = false;
};

/// Every report arrives on the main thread; the defaults do nothing.
class MatchServiceListener {
public:
    virtual ~MatchServiceListener() = default;
    virtual void OnConnected() {}
    virtual void OnConnectFailed(std::string_view /*cause*/) {}
    virtual void OnConnectionFailed(std::string_view /*cause*/) {}
    virtual void OnDisconnected() {}
    virtual void OnRoomCreated() {}
    virtual void OnRoomCreateFailed(std::string_view /*reason*/) {}
    /// The room, its master and everyone's properties are already held.
    virtual void OnRoomJoined() {}
    virtual void OnRoomJoinFailed(std::string_view /*reason*/) {}
    virtual void OnRandomJoinFailed() {}
    virtual void OnRoomLeft() {}
    virtual void OnPlayerEntered(const MatchPlayer& /*player*/) {}
    /// The player is already gone from the lists.
    virtual void OnPlayerLeft(const MatchPlayer& /*player*/) {}
    virtual void OnMasterSwitched(const MatchPlayer& /*newMaster*/) {}
    virtual void OnPlayerPropertiesChanged(const MatchPlayer& /*player*/,
                                           const PropTable& /*changed*/) {}
    virtual void OnRoomPropertiesChanged(const PropTable& /*changed*/) {}
    virtual void OnEvent(std::uint8_t /*code*/, const PropValue& /*content*/, int /*senderActor*/) {
    }
    /// The reports that came in one step have all been heard.
    virtual void OnReportsDelivered() {}
};

class MatchService {
public:
    virtual ~MatchService() = default;

    virtual void SetListener(MatchServiceListener* listener) = 0;
    /// Runs on each other player's table as it arrives, possibly on another thread and after the
    /// service is gone, so it reads nothing but the table; what it returns goes with that table
    /// (MatchPlayer::reading). Set before a room is sought. A service may never run it.
    using TableReader = std::function<std::shared_ptr<const MatchTableReading>(const PropTable&)>;
    virtual void SetTableReader(TableReader /*reader*/) {}
    /// Does nothing while connecting or connected.
    virtual void Connect(std::string_view version, std::string_view userId) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() const = 0;
    /// Connected, and not busy joining or leaving.
    virtual bool IsConnectedAndReady() const = 0;

    /// False when refused at once.
    virtual bool JoinRandomRoom(const PropTable& expectedProperties, int expectedMaxPlayers) = 0;
    /// An empty name lets the server name the room.
    virtual bool CreateRoom(std::string_view name, const MatchRoomOptions& options) = 0;
    virtual bool JoinRoom(std::string_view name) = 0;
    virtual bool LeaveRoom(bool becomeInactive) = 0;

    virtual bool InRoom() const = 0;
    virtual std::string RoomName() const = 0;
    virtual int PlayerCount() const = 0;
    virtual bool IsOpen() const = 0;
    virtual void SetOpen(bool open) = 0;
    virtual PropTable RoomProperties() const = 0;
    /// The whole table; it reaches every copy in the room's order.
    virtual void SetRoomProperties(const PropTable& properties) = 0;

    virtual const std::string& UserId() const = 0;
    /// Sets the table, whole, as the local player's properties (the match code always sets all of
    /// its keys, so the room holds every change merged) and reports the change to the listener
    /// before it returns, and to the others. The table is read before the report, which hands
    /// the listener one of its own: a listener that sets the table again, changing the one it was
    /// set from, changes neither the first change nor what the report holds.
    virtual void SetLocalProperties(const PropTable& properties) = 0;
    /// Null outside a room.
    virtual const MatchPlayer* LocalPlayer() const = 0;
    /// Join order, the local player included.
    virtual std::vector<const MatchPlayer*> Players() const = 0;
    /// Join order.
    virtual std::vector<const MatchPlayer*> Others() const = 0;
    /// The one at `index` in Others(), or null past the last, for a caller that looks at each of
    /// them in every step.
    virtual const MatchPlayer* Other(std::size_t index) const {
        const std::vector<const MatchPlayer*> others = Others();
        return index < others.size() ? others[index] : nullptr;
    }
    virtual bool IsMaster() const = 0;
    virtual bool SetMaster(int actor) = 0;
    virtual bool Kick(int actor) = 0;
    /// Reliable, to the others.
    virtual bool RaiseEvent(std::uint8_t code, const PropValue& content) = 0;
};
