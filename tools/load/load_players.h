// The simulated players of a load run: pairs that meet in a named room of two and exchange their
// property tables twice a second and an event once a second, and chatters who keep one world
// channel busy. Every message carries the moment it was sent, so that each delivery is timed. A
// player whose match was lost with its server process does what the game does: takes its stake
// back once, connects again to whichever process answers and meets its partner again.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/chat_client.h"
#include "engine/net/room_client.h"

struct LoadTally {
    std::int64_t owed = 0;      // Deliveries that the messages sent in the window owe.
    std::int64_t received = 0;  // Deliveries of those messages that arrived.
    std::vector<float> milliseconds;
    int failures = 0;           // Connections or joins that failed, and connections lost.
    std::int64_t chatOwed = 0;  // Of the above, what the world channel owes and delivered.
    std::int64_t chatReceived = 0;
    std::vector<float> chatMilliseconds;  // The world channel's deliveries, apart from the rooms'.

    // Matches lost with their process, and what became of their players.
    std::int64_t cuts = 0;
    std::int64_t reconnected = 0;
    std::vector<float> reconnectMilliseconds;  // From the loss to the match found again.
    std::int64_t refunds = 0;
    std::int64_t paidTwice = 0;    // A lost match's loss reported, and its stake paid, again.
    std::int64_t failedTries = 0;  // Tries that failed on the way back.
    // The room deliveries owed to and received by players who were never cut, and their times.
    std::int64_t othersOwed = 0;
    std::int64_t othersReceived = 0;
    std::vector<float> othersMilliseconds;
};

class LoadClock {
public:
    // Microseconds since the run began; what messages carry.
    static std::int32_t Now();
    static double Seconds() { return Now() / 1e6; }
};

class LoadPlayer : public RoomListener {
public:
    // servers: the addresses the client is given, apart by commas.
    LoadPlayer(int number, std::string servers, LoadTally& tally);

    void Start();
    // Meets its partner, then sends what is due; only what is sent in the window is owed.
    void Advance(double now, bool inWindow, LoadPlayer& partner);
    bool IsPlaying() const { return client.InRoom() && client.PlayerCount() == 2; }
    bool IsCreator() const { return number % 2 == 0; }
    const std::string& RoomName() const { return roomName; }
    // Adds what this player was owed and heard to the tally of the players never cut.
    void CountIfNeverCut() const;
    // In a match that has heard nothing from the partner for that long: a loss never reported.
    bool IsStuck(double now, double seconds) const;
    bool IsAway() const { return everCut && recovering; }

    void OnConnectFailed(RoomCause cause) override;
    void OnConnectionFailed(RoomCause cause) override;
    void OnRoomCreateFailed(const std::string& reason) override;
    void OnRoomJoinFailed(const std::string& reason) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& properties) override;
    void OnEvent(std::uint8_t code, const NetValue& content, int senderActor) override;

private:
    void Heard(const NetValue* sentAt);
    void CountFailure();

    int number;
    std::string server;
    std::string roomName;
    LoadTally& tally;
    RoomClient client{*this};
    double nextTable = 0;
    double nextEvent = 0;
    double nextTry = 0;
    std::int32_t counter = 0;
    // The game's stake: paid when a match starts, given back once when its line is lost.
    bool staked = false;
    bool everCut = false;
    bool recovering = false;
    bool justLost = false;  // Until it connects again: a second loss report would be the same loss.
    double cutAt = 0;
    double lastHeard = 0;
    std::int64_t owedToMe = 0;
    std::int64_t heardByMe = 0;
    std::vector<float> myMilliseconds;
};

class LoadChatter : public ChatListener {
public:
    LoadChatter(int number, std::string server, std::string channel, LoadTally& tally);

    void Start();
    bool IsReady() const { return subscribed; }
    void Publish(bool inWindow, int subscribers);

    void OnConnected() override;
    void OnDisconnected() override;
    void OnSubscribed(const std::vector<std::string>& channels,
                      const std::vector<bool>& results) override;
    void OnPublicMessages(const std::string& channel, const std::vector<std::string>& senders,
                          const std::vector<std::string>& messages,
                          const std::vector<std::int64_t>& sentAt) override;

private:
    int number;
    std::string server;
    std::string channel;
    LoadTally& tally;
    bool subscribed = false;
    ChatClient client{*this};
};
