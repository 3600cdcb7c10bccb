// The match side of a hostile peer: it finds a room through the hub by hand, sits in it as a
// player of the game would (a record, the load flag once the master's waves have come), and sends
// whatever it is told to, well formed or not, through the same seat.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/net_value.h"
#include "engine/net/room_link.h"

class MatchPeer {
public:
    MatchPeer(WebAddress server, std::string userId, std::string name);

    // Asks the hub for a seat in the named room until one is given.
    void Join(std::string roomName);
    // Opens the named room for two, as its master.
    void Create(std::string roomName);
    // Asks for a random room for two whose filter is that number, as quick play does.
    void JoinRandom(int filter);
    // Moves the hub and the room along; sends the load flag when it falls due.
    void Advance();
    void Flush();
    void Leave();

    bool InRoom() const { return room && room->IsJoined() && actor != 0; }
    bool IsFull() const { return InRoom() && others >= 1; }
    // Waves from the room's master have come.
    bool HasLevels() const { return levels; }
    // This side and another have both sent their load flags.
    bool IsPlaying() const { return sentLoaded && otherLoaded; }
    bool OtherLeft() const { return otherLeft; }
    // Lost the room without asking, or was refused.
    const std::string& Failure() const { return failure; }

    int Actor() const { return actor; }
    int Master() const { return master; }
    int OtherActor() const { return otherActor; }
    const std::string& Name() const { return name; }
    const std::string& UserId() const { return userId; }

    // A whole property table (already encoded), as the game's own record would travel.
    void SendProps(std::string table);
    // A record of this player with its usual fields, the named ones replaced by encoded values.
    std::string Record(std::initializer_list<std::pair<std::string_view, std::string>> changes,
                       std::uint8_t code, int loaded = 0) const;
    void SendRoomMessage(std::string_view type, std::string payload);
    void SendFrame(std::string frame);

private:
    void TakeHub(const RoomLink::Report& report);
    void TakeRoom(const RoomLink::Report& report);
    void AskForSeat();

    WebAddress server;
    std::string userId;
    std::string name;
    std::string roomName;
    std::unique_ptr<RoomLink> hub;
    std::unique_ptr<RoomLink> room;
    int request = 0;
    double nextAsk = 0;
    bool seeking = false;
    bool creating = false;
    std::optional<int> randomFilter;
    int actor = 0;
    int master = 0;
    int others = 0;
    int otherActor = 0;
    bool levels = false;
    bool otherLoaded = false;
    bool sentLoaded = false;
    bool otherLeft = false;
    bool leaving = false;
    std::string failure;
};

// MessagePack of one value in the game's encoding, for building tables by hand.
namespace Wire {
std::string Byte(std::uint8_t value);
std::string Int32(std::int32_t value);
std::string Float32(float value);
std::string Text(std::string_view text);
std::string Bool(bool value);
std::string Nil();
// A map of already encoded values.
std::string Map(std::initializer_list<std::pair<std::string_view, std::string>> entries);
double Seconds();
}  // namespace Wire
