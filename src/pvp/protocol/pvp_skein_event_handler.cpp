#include "pvp/protocol/pvp_skein_event_handler.h"

#include <utility>

#include <fmt/format.h>
#include "engine/platform/log.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "engine/platform/device.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/protocol/pvp_player_data.h"
#include "pvp/protocol/pvp_player_event_handler.h"
#include "pvp/ranking/vyn_pvp_leader_board.h"

namespace {

using K = PvPConst;

constexpr std::string_view JOIN_SEQUENCE = "Join";
constexpr std::string_view LEAVE_SEQUENCE = "LeaveRoom";

/// Stands in when the game has no service: it never connects and holds no room.
class NoMatchService final : public MatchService {
public:
    void SetListener(MatchServiceListener*) override {}
    void Connect(std::string_view, std::string_view) override {}
    void Disconnect() override {}
    bool IsConnected() const override { return false; }
    bool IsConnectedAndReady() const override { return false; }
    bool JoinRandomRoom(const PropTable&, int) override { return false; }
    bool CreateRoom(std::string_view, const MatchRoomOptions&) override { return false; }
    bool JoinRoom(std::string_view) override { return false; }
    bool LeaveRoom(bool) override { return false; }
    bool InRoom() const override { return false; }
    std::string RoomName() const override { return {}; }
    int PlayerCount() const override { return 0; }
    bool IsOpen() const override { return false; }
    void SetOpen(bool) override {}
    PropTable RoomProperties() const override { return {}; }
    void SetRoomProperties(const PropTable&) override {}
    const std::string& UserId() const override {
        static const std::string none;
        return none;
    }
    void SetLocalProperties(const PropTable&) override {}
    const MatchPlayer* LocalPlayer() const override { return nullptr; }
    std::vector<const MatchPlayer*> Players() const override { return {}; }
    std::vector<const MatchPlayer*> Others() const override { return {}; }
    bool IsMaster() const override { return false; }
    bool SetMaster(int) override { return false; }
    bool Kick(int) override { return false; }
    bool RaiseEvent(std::uint8_t, const PropValue&) override { return false; }
};

PvPSkeinEventHandler::ServiceFactory& Factory() {
    static PvPSkeinEventHandler::ServiceFactory factory;
    return factory;
}

PvPGameFlowHandler& Flow() {
    return PvPGameFlowHandler::Instance();
}

// A record read on the network thread is first touched by the flow, which copies it once the
// step's reports are all in: asked for as its report is heard, it arrives while the others are
// taken rather than each in turn. Always inlined, because GCC drops calls of a function that only
// prefetches.
[[gnu::always_inline]] inline void AskAhead(const PvPPlayerData& record) {
    constexpr std::size_t CACHE_LINE_BYTES = 64;
    const auto* bytes = reinterpret_cast<const char*>(&record);
    for (std::size_t offset = 0; offset < sizeof(PvPPlayerData); offset += CACHE_LINE_BYTES) {
        __builtin_prefetch(bytes + offset);
    }
}

}  // namespace

void PvPSkeinEventHandler::SetServiceFactory(ServiceFactory factory) {
    Factory() = std::move(factory);
}

void PvPSkeinEventHandler::OnDestroy() {
    if (service) {
        service->SetListener(nullptr);
    }
}

MatchService& PvPSkeinEventHandler::Service() {
    if (!service) {
        service = Factory() ? Factory()() : nullptr;
        if (!service) {
            service = std::make_unique<NoMatchService>();
        }
        service->SetListener(this);
        // The others' records are read as they arrive, so that the step that shows them only
        // takes what was read.
        service->SetTableReader(PvPRecordReading::Read);
    }
    return *service;
}

void PvPSkeinEventHandler::Connect() {
    std::string id;
    VynPvPLeaderBoard::GetOrRandomUserId(id);
    Service().Connect(K::version, id);
}

void PvPSkeinEventHandler::Disconnect() {
    StopJoinSequences();
    Service().Disconnect();
}

std::string PvPSkeinEventHandler::MakeRoomFilterKeyByMaxPlayer(int maxPlayer) {
    return fmt::format("{}{}", K::KEY_ROOM_FILTER, maxPlayer);
}

PropTable PvPSkeinEventHandler::CreateRoomProps(const PvPGameConfig& config, int roomFilterIndex) {
    PropTable table;
    if (roomFilterIndex < 0 || roomFilterIndex >= static_cast<int>(config.roomFilters.size())) {
        return table;
    }
    Log::Info("match: room filter {} = {}", roomFilterIndex, config.roomFilters[roomFilterIndex]);
    table.Set(MakeRoomFilterKeyByMaxPlayer(config.maxPlayer),
              static_cast<std::int32_t>(config.roomFilters[roomFilterIndex]));
    return table;
}

int PvPSkeinEventHandler::ParseEventCode(const PropTable& table) {
    return PvPRecordReading::EventCodeOf(table);
}

// ---------------------------------------------------------------------------------------------
// Requests.

void PvPSkeinEventHandler::JoinRandomRoom(const PvPGameConfig& config) {
    StartRequest(Request::JoinRandom, config);
}

void PvPSkeinEventHandler::CreateRoomWithCode(const PvPGameConfig& config) {
    StartRequest(Request::CreateWithCode, config);
}

void PvPSkeinEventHandler::JoinRoomWithCode(const PvPGameConfig& config) {
    StartRequest(Request::JoinWithCode, config);
}

void PvPSkeinEventHandler::StartRequest(Request request, PvPGameConfig config) {
    isJoiningRoom = true;
    RegisterEventHandler();
    StopSequences(JOIN_SEQUENCE);
    Start(JOIN_SEQUENCE, IJoin(request, std::move(config)));
}

void PvPSkeinEventHandler::StopJoinSequences() {
    StopSequences(JOIN_SEQUENCE);
    isJoiningRoom = false;
    creatingCodeRoom = false;
}

Sequence PvPSkeinEventHandler::IJoin(Request request, PvPGameConfig config) {
    if (!Service().IsConnectedAndReady()) {
        Connect();
    }
    // A connect that fails is reported within 9 s, and ends this join (OnConnectFailed).
    while (!Service().IsConnectedAndReady()) {
        co_await NextFrame();
    }
    switch (request) {
        case Request::JoinRandom:
            Log::Info("match: joining a random room");
            if (!Service().JoinRandomRoom(CreateRoomProps(config, config.roomFilterIndex),
                                          config.maxPlayer)) {
                isJoiningRoom = false;
            }
            break;
        case Request::CreateWithCode: {
            Log::Info("match: creating room \"{}\"", Log::Escape(config.password));
            MatchRoomOptions options;
            options.maxPlayers = config.maxPlayer;
            creatingCodeRoom = true;
            if (!Service().CreateRoom(config.password, options)) {
                OnRoomCreateFailed("refused");
            }
            break;
        }
        case Request::JoinWithCode:
            Log::Info("match: joining room \"{}\"", Log::Escape(config.password));
            if (!Service().JoinRoom(config.password)) {
                OnRoomJoinFailed("refused");
            }
            break;
    }
}

// A join that has no room yet holds nothing on the server that needs its answer, so leaving it
// waits for no server that may never give one. A request still in flight is ended with the
// connection, so that no room it may yet find is joined; a seat the server kept for it lapses.
void PvPSkeinEventHandler::LeaveRoom(Action callback) {
    if (!Device::IsReachable() || (isJoiningRoom && !Service().InRoom())) {
        // Offline there is nothing to wait for, and no join may fire at the next connect.
        if (isJoiningRoom && Service().IsConnected()) {
            Log::Info("match: leaving a join that has no answer yet");
            droppedForLeave = true;
            Service().Disconnect();
        }
        StopJoinSequences();
        if (callback) {
            callback();
        }
        return;
    }
    leaveRoomCallback = std::move(callback);
    leaveCallbackPending = true;
    StopSequences(LEAVE_SEQUENCE);
    Start(LEAVE_SEQUENCE, ILeaveRoom());
}

Sequence PvPSkeinEventHandler::ILeaveRoom() {
    while (isJoiningRoom) {
        co_await NextFrame();
    }
    const bool accepted = Service().LeaveRoom(true);
    if (!accepted || !Service().IsConnected()) {
        RunLeaveCallbackOnce();
        co_await NextFrame();
    }
}

void PvPSkeinEventHandler::RunLeaveCallbackOnce() {
    if (!leaveCallbackPending) {
        return;
    }
    leaveCallbackPending = false;
    if (leaveRoomCallback) {
        leaveRoomCallback();
    }
}

void PvPSkeinEventHandler::UnpublishRoom(int privateKey, int maxPlayer) {
    MatchService& room = Service();
    if (!room.InRoom()) {
        return;
    }
    room.SetOpen(false);
    PropTable properties = room.RoomProperties();
    properties.Set(MakeRoomFilterKeyByMaxPlayer(maxPlayer), static_cast<std::int32_t>(privateKey));
    room.SetRoomProperties(properties);
}

void PvPSkeinEventHandler::PublishRoom(const PvPGameConfig& config) {
    if (Service().InRoom()) {
        Service().SetRoomProperties(CreateRoomProps(config, config.roomFilterIndex));
    }
}

void PvPSkeinEventHandler::KickPlayer(int actor) {
    Log::Info("match: removing player {}", actor);
    Service().Kick(actor);
}

void PvPSkeinEventHandler::SetLocalProperties(const PropTable& properties) {
    Service().SetLocalProperties(properties);
}

// ---------------------------------------------------------------------------------------------
// Reports.

void PvPSkeinEventHandler::OnConnected() {
    DeliverHeldReports();
    Log::Info("match: connected");
}

void PvPSkeinEventHandler::OnConnectFailed(std::string_view cause) {
    DeliverHeldReports();
    Log::Info("match: failed to connect ({})", cause);
    if (cause == "IdRefused") {
        DialogConfirm::Instance().Show(Tr("text_online_id_refused"));
    }
    if (isJoiningRoom) {
        GiveUpJoining(cause);
    }
}

void PvPSkeinEventHandler::GiveUpJoining(std::string_view cause) {
    Log::Warn("match: the service cannot be reached ({}), so the join is given up", cause);
    StopJoinSequences();
    Flow().OnServiceUnreachable();
}

void PvPSkeinEventHandler::OnConnectionFailed(std::string_view cause) {
    DeliverHeldReports();
    Log::Error("match: connection failed ({})", cause);
    if (cause == "Kicked") {
        Flow().OnKickedOut();
    }
}

void PvPSkeinEventHandler::OnDisconnected() {
    DeliverHeldReports();
    if (std::exchange(droppedForLeave, false)) {
        // The player has already left, and a join started since is its own.
        Log::Info("match: disconnected, as the join was left");
        return;
    }
    Log::Error("match: disconnected");
    // A join that waits for the connection must not fire at the next one.
    StopJoinSequences();
    Flow().OnDisconnectFromSkein();
    eventHandlerRegistered = false;
    // A leave that was waiting for the room is as good as done.
    StopSequences(LEAVE_SEQUENCE);
    RunLeaveCallbackOnce();
}

void PvPSkeinEventHandler::OnRoomCreated() {
    DeliverHeldReports();
    Log::Info("match: room created");
}

void PvPSkeinEventHandler::OnRoomCreateFailed(std::string_view reason) {
    DeliverHeldReports();
    Log::Info("match: room not created ({})", Log::Escape(reason));
    isJoiningRoom = false;
    if (creatingCodeRoom) {
        // The code is someone else's room: say so rather than wait in a room that is not ours.
        creatingCodeRoom = false;
        Flow().JoinRoomFaild();
    }
}

void PvPSkeinEventHandler::OnRoomJoined() {
    DeliverHeldReports();
    if (Service().IsMaster()) {
        Log::Info("match: master of the room");
    }
    isJoiningRoom = false;
    isLeftRoom = false;
    creatingCodeRoom = false;
    Flow().PublishLocalPlayerData(false);
}

void PvPSkeinEventHandler::OnRoomJoinFailed(std::string_view reason) {
    DeliverHeldReports();
    Log::Info("match: room not joined ({})", Log::Escape(reason));
    isJoiningRoom = false;
    Flow().JoinRoomFaild();
}

void PvPSkeinEventHandler::OnRandomJoinFailed() {
    DeliverHeldReports();
    PvPGameConfig& config = Flow().Config();
    const int last = static_cast<int>(config.roomFilters.size()) - 1;
    if (config.roomFilterIndex < last) {
        ++config.roomFilterIndex;
        if (!Service().JoinRandomRoom(CreateRoomProps(config, config.roomFilterIndex),
                                      config.maxPlayer)) {
            isJoiningRoom = false;
        }
        return;
    }
    Log::Info("match: no room to join, making one");
    MatchRoomOptions options;
    options.maxPlayers = config.maxPlayer;
    options.properties = CreateRoomProps(config, 0);
    options.lobbyKeys = {MakeRoomFilterKeyByMaxPlayer(config.maxPlayer)};
    options.publishUserIds = true;
    if (!Service().CreateRoom({}, options)) {
        isJoiningRoom = false;
    }
}

void PvPSkeinEventHandler::OnRoomLeft() {
    DeliverHeldReports();
    isLeftRoom = true;
    eventHandlerRegistered = false;
    Flow().OnLeftRoom();
    RunLeaveCallbackOnce();
}

void PvPSkeinEventHandler::OnPlayerEntered(const MatchPlayer&) {
    DeliverHeldReports();
    if (Service().IsMaster()) {
        Flow().CheckStartGame();
    }
}

void PvPSkeinEventHandler::OnPlayerLeft(const MatchPlayer& player) {
    DeliverHeldReports();
    Flow().OnOpponentDisconnected(player);
}

void PvPSkeinEventHandler::OnMasterSwitched(const MatchPlayer&) {
    DeliverHeldReports();
    if (Service().IsMaster() && Flow().forceChangeMasterClient) {
        Flow().KickAllPlayer();
    }
}

// Every other report follows those held before it, in the order they came.
void PvPSkeinEventHandler::DeliverHeldReports() {
    PvPPlayerEventHandler::Instance().DeliverHeldDataChange();
}

void PvPSkeinEventHandler::OnReportsDelivered() {
    DeliverHeldReports();
}

void PvPSkeinEventHandler::OnPlayerPropertiesChanged(const MatchPlayer& player,
                                                     const PropTable& changed) {
    // Another player's whole table was read as it arrived, its code with it.
    const auto* early = &changed == &player.properties
                            ? dynamic_cast<const PvPRecordReading*>(player.reading.get())
                            : nullptr;
    const int code = early != nullptr ? early->eventCode : ParseEventCode(changed);
    if (early != nullptr && early->record) {
        AskAhead(*early->record);
    }
    PvPPlayerEventHandler::Instance().OnReceivedSyncData(player, code, &changed);
}

void PvPSkeinEventHandler::OnEvent(std::uint8_t code, const PropValue& content, int senderActor) {
    DeliverHeldReports();
    if (!eventHandlerRegistered || code != static_cast<std::uint8_t>(PvPSyncDataCode::LevelData) ||
        Service().IsMaster()) {
        return;
    }
    Flow().OnParseJsonLevelData(content, senderActor);
}
