// The one piece of the game that talks to the multiplayer service: connecting, joining a random
// room by the request's filters or making one, making and joining rooms by code, closing a full
// room, removing players and leaving. It hands the service's reports to the match flow and the
// players' updates to the property channel.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singletons/singleton.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"
#include "pvp/protocol/match_service.h"
#include "pvp/protocol/pvp_game_config.h"

class PvPSkeinEventHandler final : public PvPSington<PvPSkeinEventHandler>,
                                   public MatchServiceListener {
public:
    using ServiceFactory = std::function<std::unique_ptr<MatchService>()>;

    /// How the game reaches its service; set once at start-up. Without one nothing connects.
    static void SetServiceFactory(ServiceFactory factory);

    Action leaveRoomCallback;
    bool isJoiningRoom = false;
    bool isLeftRoom = false;

    void OnDestroy() override;

    MatchService& Service();

    void Connect();
    void Disconnect();
    void JoinRandomRoom(const PvPGameConfig& config);
    void CreateRoomWithCode(const PvPGameConfig& config);
    void JoinRoomWithCode(const PvPGameConfig& config);
    void LeaveRoom(Action callback);
    void UnpublishRoom(int privateKey, int maxPlayer);
    void PublishRoom(const PvPGameConfig& config);
    void KickPlayer(int actor);
    bool IsLeftRoom() const { return isLeftRoom; }
    /// Takes the level-data event and nothing else; registered once per request.
    void RegisterEventHandler() { eventHandlerRegistered = true; }
    void SetLocalProperties(const PropTable& properties);

    static std::string MakeRoomFilterKeyByMaxPlayer(int maxPlayer);
    static PropTable CreateRoomProps(const PvPGameConfig& config, int roomFilterIndex);
    static int ParseEventCode(const PropTable& table);

    // The service's reports.
    void OnConnected() override;
    void OnConnectFailed(std::string_view cause) override;
    void OnConnectionFailed(std::string_view cause) override;
    void OnDisconnected() override;
    void OnRoomCreated() override;
    void OnRoomCreateFailed(std::string_view reason) override;
    void OnRoomJoined() override;
    void OnRoomJoinFailed(std::string_view reason) override;
    void OnRandomJoinFailed() override;
    void OnRoomLeft() override;
    void OnPlayerEntered(const MatchPlayer& player) override;
    void OnPlayerLeft(const MatchPlayer& player) override;
    void OnMasterSwitched(const MatchPlayer& newMaster) override;
    void OnPlayerPropertiesChanged(const MatchPlayer& player, const PropTable& changed) override;
    void OnEvent(std::uint8_t code, const PropValue& content, int senderActor) override;
    void OnReportsDelivered() override;

private:
    enum class Request { JoinRandom, CreateWithCode, JoinWithCode };

    void StartRequest(Request request, PvPGameConfig config);
    Sequence IJoin(Request request, PvPGameConfig config);
    Sequence ILeaveRoom();
    void StopJoinSequences();
    /// Ends a join that found no service, and tells the flow.
    void GiveUpJoining(std::string_view cause);
    void RunLeaveCallbackOnce();
    void DeliverHeldReports();

    std::unique_ptr<MatchService> service;
    bool eventHandlerRegistered = false;
    /// The completion of the last leave request has not run yet.
    bool leaveCallbackPending = false;
    /// Waiting for the answer to a code-room creation.
    bool creatingCodeRoom = false;
    /// The connection was dropped to end a join that had no answer yet; its report tells nobody.
    bool droppedForLeave = false;
};
