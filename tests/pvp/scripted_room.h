// A match service that the test plays: the local player's side behaves as the server's client
// would (its own updates come back at once), and the test makes the other players enter, speak,
// leave and the line drop.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "pvp/protocol/match_service.h"

class ScriptedRoom final : public MatchService {
public:
    static inline ScriptedRoom* current = nullptr;

    ScriptedRoom() { current = this; }
    ~ScriptedRoom() override { current = nullptr; }

    MatchServiceListener* listener = nullptr;
    bool connected = false;
    /// Connecting succeeds at once unless this is cleared.
    bool connects = true;
    bool inRoom = false;
    bool open = true;
    std::string roomName;
    std::string lastRequest;
    MatchPlayer local{.actor = 1, .userId = "me", .isLocal = true};
    std::vector<MatchPlayer> others;
    PropTable room;
    std::vector<std::pair<std::uint8_t, PropValue>> raised;
    std::vector<int> kicked;

    // What the test makes happen.
    void Join(bool asMaster) {
        inRoom = true;
        local.isMaster = asMaster;
        listener->OnRoomJoined();
    }
    void FailCreate() { listener->OnRoomCreateFailed("taken"); }
    MatchPlayer& Enter(int actor, std::string userId, bool master = false) {
        others.push_back({.actor = actor, .userId = std::move(userId), .isMaster = master});
        listener->OnPlayerEntered(others.back());
        return others.back();
    }
    // A report heard alone in its step.
    void Say(int actor, const PropTable& props) {
        Hear(actor, props);
        EndReports();
    }
    // A report among others of the same step, which EndReports closes.
    void Hear(int actor, const PropTable& props) {
        MatchPlayer& player = Other(actor);
        player.properties = props;
        listener->OnPlayerPropertiesChanged(player, props);
    }
    void EndReports() { listener->OnReportsDelivered(); }
    void Send(int actor, std::uint8_t code, const PropValue& content) {
        listener->OnEvent(code, content, actor);
    }
    void Leave(int actor) {
        const auto found = std::ranges::find(others, actor, &MatchPlayer::actor);
        const MatchPlayer gone = *found;
        others.erase(found);
        listener->OnPlayerLeft(gone);
    }
    /// A lost line; with a cause, reported as the client does before the room is forgotten.
    void Drop(std::string_view cause = {}) {
        if (!cause.empty()) {
            listener->OnConnectionFailed(cause);
        }
        connected = false;
        inRoom = false;
        listener->OnDisconnected();
    }
    /// A lost line as the engine's client reports it: the room is left, then the service.
    void Lose() {
        connected = false;
        inRoom = false;
        listener->OnConnectionFailed("ConnectionClosed");
        listener->OnRoomLeft();
        listener->OnDisconnected();
    }
    MatchPlayer& Other(int actor) { return *std::ranges::find(others, actor, &MatchPlayer::actor); }

    // MatchService
    void SetListener(MatchServiceListener* value) override { listener = value; }
    void Connect(std::string_view, std::string_view) override {
        if (connects && !connected) {
            connected = true;
            listener->OnConnected();
        }
    }
    void Disconnect() override {
        if (connected) {
            Drop();
        }
    }
    bool IsConnected() const override { return connected; }
    bool IsConnectedAndReady() const override { return connected; }
    bool JoinRandomRoom(const PropTable&, int) override { return Ask("random"); }
    bool CreateRoom(std::string_view name, const MatchRoomOptions&) override {
        roomName = name;
        return Ask("create");
    }
    bool JoinRoom(std::string_view name) override {
        roomName = name;
        return Ask("join");
    }
    bool LeaveRoom(bool) override {
        if (!inRoom) {
            return false;
        }
        inRoom = false;
        others.clear();
        listener->OnRoomLeft();
        return true;
    }
    bool InRoom() const override { return inRoom; }
    std::string RoomName() const override { return roomName; }
    int PlayerCount() const override { return inRoom ? static_cast<int>(others.size()) + 1 : 0; }
    bool IsOpen() const override { return open; }
    void SetOpen(bool value) override { open = value; }
    PropTable RoomProperties() const override { return room; }
    void SetRoomProperties(const PropTable& properties) override { room = properties; }
    const std::string& UserId() const override { return local.userId; }
    void SetLocalProperties(const PropTable& properties) override {
        local.properties = properties;
        // A table of its own, as the service hands: the caller's may change within the report.
        const PropTable changed = properties;
        listener->OnPlayerPropertiesChanged(local, changed);
    }
    const MatchPlayer* LocalPlayer() const override { return inRoom ? &local : nullptr; }
    std::vector<const MatchPlayer*> Players() const override {
        std::vector<const MatchPlayer*> all{&local};
        for (const MatchPlayer& other : others) {
            all.push_back(&other);
        }
        return inRoom ? all : std::vector<const MatchPlayer*>{};
    }
    std::vector<const MatchPlayer*> Others() const override {
        std::vector<const MatchPlayer*> all;
        for (const MatchPlayer& other : others) {
            all.push_back(&other);
        }
        return all;
    }
    bool IsMaster() const override { return local.isMaster; }
    bool SetMaster(int) override { return true; }
    bool Kick(int actor) override {
        kicked.push_back(actor);
        return true;
    }
    bool RaiseEvent(std::uint8_t code, const PropValue& content) override {
        raised.emplace_back(code, content);
        return true;
    }

private:
    bool Ask(std::string request) {
        lastRequest = std::move(request);
        return connected;
    }
};
