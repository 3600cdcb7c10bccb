// The simulated players of a load run: pairs that meet in a named room of two and exchange their
// property tables twice a second and an event once a second, and chatters who keep one world
// channel busy. Every message carries the moment it was sent, so that each delivery is timed.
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
};

class LoadClock {
public:
    // Microseconds since the run began; what messages carry.
    static std::int32_t Now();
    static double Seconds() { return Now() / 1e6; }
};

class LoadPlayer : public RoomListener {
public:
    LoadPlayer(int number, std::string server, LoadTally& tally);

    void Start();
    // Meets its partner, then sends what is due; only what is sent in the window is owed.
    void Advance(double now, bool inWindow, const LoadPlayer& partner);
    bool IsPlaying() const { return client.InRoom() && client.PlayerCount() == 2; }
    bool IsCreator() const { return number % 2 == 0; }
    const std::string& RoomName() const { return roomName; }

    void OnConnectFailed(RoomCause cause) override;
    void OnConnectionFailed(RoomCause cause) override;
    void OnRoomCreateFailed(const std::string& reason) override;
    void OnRoomJoinFailed(const std::string& reason) override;
    void OnPlayerPropertiesChanged(const RoomPlayer& player, const NetTable& properties) override;
    void OnEvent(std::uint8_t code, const NetValue& content, int senderActor) override;

private:
    void Heard(const NetValue* sentAt);

    int number;
    std::string server;
    std::string roomName;
    LoadTally& tally;
    RoomClient client{*this};
    double nextTable = 0;
    double nextEvent = 0;
    double nextTry = 0;
    std::int32_t counter = 0;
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
