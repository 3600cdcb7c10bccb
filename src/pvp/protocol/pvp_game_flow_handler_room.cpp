// The room filling, the load on every side, the records, the others' reports and the service.
#include "pvp/protocol/pvp_game_flow_handler.h"

#include "engine/platform/log.h"

#include <cmath>
#include <utility>

#include "core/time/asyn_date_time.h"
#include "core/time/count_down.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/match_service.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/room/room_manager.h"

namespace {

using K = PvPConst;
using Event = PvPGameFlowEvent;

constexpr int PRIVATE_KEY_MIN = 100;
constexpr int PRIVATE_KEY_END = 100000000;

PvPSkeinEventHandler& Adapter() {
    return PvPSkeinEventHandler::Instance();
}

// Over the record read before, so that a record read at every update builds no texts.
template <class Read>
void ReadOver(std::optional<PvPPlayerData>& record, Read read) {
    if (!record) {
        record.emplace();
    }
    if (!read(*record)) {
        record.reset();
    }
}

void ReadRecordInto(const PropTable* table, std::optional<PvPPlayerData>& record) {
    if (!table) {
        record.reset();
        return;
    }
    ReadOver(record,
             [table](PvPPlayerData& into) { return PvPPlayerData::ParseInto(*table, into); });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The room filling and the load.

void PvPGameFlowHandler::CheckStartGame() {
    MatchService& service = Adapter().Service();
    if (service.PlayerCount() != mPvPGameConfig.maxPlayer) {
        return;
    }
    Adapter().UnpublishRoom(Random::Int(PRIVATE_KEY_MIN, PRIVATE_KEY_END),
                            mPvPGameConfig.maxPlayer);
    if (!roomCallback) {
        return;
    }
    awaitingLevelData = false;
    Log::Info("match: the room is full; sending the level");
    service.RaiseEvent(static_cast<std::uint8_t>(PvPSyncDataCode::LevelData),
                       PropValue(roomCallback->CreateLevelData()));
    DispatchGameFlowEvent(Event::AllPlayerJoinedRoomDone);
    StartLoadingGame(K::DELAY_BEFORE_START_LOADING_GAME);
}

void PvPGameFlowHandler::OnParseJsonLevelData(const PropValue& data, int senderActor) {
    MatchService& service = Adapter().Service();
    if (service.IsMaster() || !awaitingLevelData || !roomCallback) {
        Log::Warn("match: level data that nobody waits for, ignored");
        return;
    }
    const auto players = service.Players();
    const bool fromMaster = std::ranges::any_of(players, [&](const MatchPlayer* player) {
        return player->actor == senderActor && player->isMaster;
    });
    const std::string* json = data.IfString();
    if (!fromMaster || !json || !PvPLevelGenerator::IsValidLevelData(*json)) {
        Log::Warn("match: level data from player {} refused", senderActor);
        return;
    }
    awaitingLevelData = false;
    Log::Info("match: the level came from player {}", senderActor);
    roomCallback->OnReceivedSyncLevelDataEvent(*json);
    DispatchGameFlowEvent(Event::AllPlayerJoinedRoomDone);
    StartLoadingGame(K::DELAY_BEFORE_START_LOADING_GAME);
}

void PvPGameFlowHandler::StartLoadingGame(float delay) {
    isWaitingDelayRoomPreview = true;
    StopSequences(DELAY_SEQUENCE);
    Start(DELAY_SEQUENCE, DelayRoomPreview(delay));
}

Sequence PvPGameFlowHandler::DelayRoomPreview(float delay) {
    co_await RealSeconds(delay);
    if (!isWaitingDelayRoomPreview) {
        co_return;
    }
    isWaitingDelayRoomPreview = false;
    DispatchGameFlowEvent(Event::StartLoadingGameScene);
    TakeStake();
    isWaitingLoadingGamePlay = true;
}

Sequence PvPGameFlowHandler::ICheckWaitingOpponentTimeOut() {
    co_await RealSeconds(K::OPPONENT_WAIT_LOADING_TIME_OUT);
    CheckWaitingOpponentLoadGameTimeOut();
}

void PvPGameFlowHandler::StartMatch() {
    isGameStarted = true;
    isMatchEnded = false;
    endCause = MatchEndCause::None;
    stakeOutstanding = false;
    StopSequences(LOAD_WAIT_SEQUENCE);
    DispatchGameFlowEvent(Event::StartGame);
}

void PvPGameFlowHandler::CheckWaitingOpponentLoadGameTimeOut() {
    if (isGameStarted || loadGaveUp) {
        return;
    }
    const int loaded = CountPlayersWithFlag(K::KEY_LOAD_COMPLETED);
    const int maxPlayer = mPvPGameConfig.maxPlayer;
    if (loaded <= 1 && loaded != maxPlayer) {
        loadGaveUp = true;
        // A late loader must meet a playing room, not start a match with this one.
        MarkRoomPlayingState(true);
        ReturnStake();
        DispatchGameFlowEvent(Event::WaitOptLoadingTimeOut);
        return;
    }
    MarkRoomPlayingState(true);
    StartMatch();
    if (loaded >= maxPlayer) {
        return;
    }
    MatchService& service = Adapter().Service();
    bool masterIsLate = false;
    for (const MatchPlayer* other : service.Others()) {
        if (other->properties.IsFlagSet(K::KEY_LOAD_COMPLETED)) {
            continue;
        }
        kickOutPlayerList.push_back(other->actor);
        if (other->isMaster && !masterIsLate) {
            masterIsLate = true;
            forceChangeMasterClient = true;
            Log::Info("match: the master did not load");
            service.SetMaster(service.LocalPlayer() ? service.LocalPlayer()->actor : 0);
        }
    }
    if (service.IsMaster()) {
        KickAllPlayer();
    }
}

void PvPGameFlowHandler::KickAllPlayer() {
    forceChangeMasterClient = false;
    for (int actor : kickOutPlayerList) {
        Adapter().KickPlayer(actor);
    }
    kickOutPlayerList.clear();
}

void PvPGameFlowHandler::MarkRoomPlayingState(bool started) {
    MatchService& service = Adapter().Service();
    if (!service.InRoom()) {
        return;
    }
    PropTable properties = service.RoomProperties();
    properties.Set(K::KEY_ROOM_PLAYING, started ? 1 : 0);
    service.SetRoomProperties(properties);
}

Sequence PvPGameFlowHandler::IWaitReplayTimeOut() {
    co_await RealSeconds(K::OPPONENT_WAIT_REPLAY_TIME_OUT);
    OnWaitingReplayTimeOut();
}

void PvPGameFlowHandler::OnWaitingReplayTimeOut() {
    DispatchGameFlowEvent(Event::WaitOptReplayTimeOut);
}

// ---------------------------------------------------------------------------------------------
// Records.

void PvPGameFlowHandler::UpdateAllPlayerState(DataIn dataIn) {
    MatchService& service = Adapter().Service();
    mReadRecords.resize(mCachedPlayerDatas.size());
    for (std::size_t slot = 0; slot < mCachedPlayerDatas.size(); ++slot) {
        // Each seat's player looked up in place, with no list of them built for every update.
        const MatchPlayer* player = slot == 0 ? service.LocalPlayer() : service.Other(slot - 1);
        std::optional<PvPPlayerData>& cached = mCachedPlayerDatas[slot];
        // A reading goes with the very table the player holds, so the record's table is the one
        // it was read from, and the table itself need not be looked at.
        const auto* early = dynamic_cast<const PvPRecordReading*>(
            player != nullptr ? player->reading.get() : nullptr);
        std::shared_ptr<const PropTable> found;
        if (early == nullptr && player != nullptr) {
            const PropValue* stored = player->properties.Find(K::KEY_PLAYER_DATA);
            found = stored ? stored->SharedTable() : nullptr;
        }
        const std::shared_ptr<const PropTable>& table = early != nullptr ? early->from : found;
        ReadRecord& read = mReadRecords[slot];
        // The local player's entry is changed between updates (its result, its time), and each
        // update puts back what its record reads as; another seat's entry is only ever that.
        std::optional<PvPPlayerData>& record = slot == 0 ? read.record : cached;
        const bool reread = table != read.from;
        if (reread) {
            // A record that does not read is an empty seat; the other seats still refresh.
            if (early != nullptr) {
                record = early->record;
            } else if (slot == 0 && table && table == sentFrom) {
                // The own change just sent: what its table reads as is the record it was made of.
                ReadOver(record, [this](PvPPlayerData& into) {
                    return PvPPlayerData::ReadWrittenInto(sentRecord, into);
                });
            } else {
                ReadRecordInto(table.get(), record);
            }
            read.from = table;
        }
        if (slot == 0) {
            cached = read.record;
        }
        if (cached && slot == 0) {
            cached->isLocalPlayer = true;
        }
        if (read.from && !cached) {
            Log::Warn("match: player {} holds a record that does not read", player->actor);
        }
    }
    if (dataIn == DataIn::Game) {
        CheckLoseLeaderEvent();
        DispatchLeaderPosisionChangeEvent();
    }
    DispatchPlayerStateChangeEvent(dataIn);
}

// ---------------------------------------------------------------------------------------------
// The others' reports.

void PvPGameFlowHandler::OnOpponentDataChange(DataIn dataIn) {
    UpdateAllPlayerState(dataIn);
}

void PvPGameFlowHandler::OnOpponentLoadGameCompleted() {
    UpdateAllPlayerState(DataIn::Game);
    if (isGameStarted || loadGaveUp) {
        return;
    }
    const int loaded = CountPlayersWithFlag(K::KEY_LOAD_COMPLETED);
    Log::Info("match: {} of {} have loaded", loaded, mPvPGameConfig.maxPlayer);
    if (loaded == mPvPGameConfig.maxPlayer) {
        StartMatch();
    }
}

void PvPGameFlowHandler::OnReplayRequestEvent() {
    if (!isReplayWaiting ||
        CountPlayersWithFlag(K::KEY_REPLAY_REQUEST) != mPvPGameConfig.maxPlayer) {
        return;
    }
    StopSequences(REPLAY_WAIT_SEQUENCE);
    Adapter().RegisterEventHandler();
    InitData(mPvPGameConfig);
    PublishLocalPlayerData(false);
    // The room still says that the last match was played.
    MarkRoomPlayingState(false);
    if (Adapter().Service().IsMaster()) {
        CheckStartGame();
    }
}

// ---------------------------------------------------------------------------------------------
// The service.

void PvPGameFlowHandler::OnBackground(bool inBackground) {
    isReturnFromBackgroundThread = true;
    if (isGameStarted && !isMatchEnded && (!isDeath || countdownTriggerIsMe)) {
        isPauseWhilePlayingGame = true;
    }
    StopSequences(BACK_SEQUENCE);
    if (!inBackground) {
        Start(BACK_SEQUENCE, IForgetBackgroundStay());
    }
    if (!inBackground && isWaitingDelayRoomPreview) {
        // The room will not wait for a player who was away; leave it as if the line had dropped.
        StopFlowSequences();
        isMatchEnded = true;
        DispatchGameFlowEvent(Event::Disconnected);
    }
}

// A socket that the server closed during the stay is found closed in the first steps back. One
// that holds longer came through the stay, and a later loss is an ordinary lost line, with its
// stake returned, not a match that ended while the game was away.
Sequence PvPGameFlowHandler::IForgetBackgroundStay() {
    co_await RealSeconds(BACKGROUND_LOSS_SECONDS);
    isReturnFromBackgroundThread = false;
    isPauseWhilePlayingGame = false;
}

void PvPGameFlowHandler::OnLeftRoom() {
    StopFlowSequences();
    if (isReturnFromBackgroundThread) {
        isReturnFromBackgroundThread = false;
        if (isPauseWhilePlayingGame) {
            if (!isMatchEnded) {
                isMatchEnded = true;
                DispatchGameFlowEvent(Event::MatchEndedWhileInBackground);
            }
        } else if (isWaitingLoadingGamePlay) {
            isMatchEnded = true;
            ReturnStake();
            DispatchGameFlowEvent(Event::LoadGamePlayFaildCauseTimeOut);
        }
    }
    // Whatever way the room was lost before the start, the stake comes back.
    ReturnStake();
    isWaitingLoadingGamePlay = false;
}

void PvPGameFlowHandler::OnDisconnectFromSkein() {
    StopFlowSequences();
    StopMatchClock();
    isWaitingLoadingGamePlay = false;
    const bool playing = isGameStarted && !isMatchEnded;
    if (playing && !isDeath && !isReturnFromBackgroundThread) {
        ReturnInMatchStake();
    }
    if (playing) {
        isMatchEnded = true;
    }
    ReturnStake();
    if (std::exchange(wonByThrowOut, false)) {
        return;
    }
    DispatchGameFlowEvent(Event::Disconnected);
}

void PvPGameFlowHandler::OnKickedOut() {
    // A master who plays fair throws out only those who never loaded. Whoever throws out the one
    // other player of a match under way takes its own leave by it, and the match goes as if it
    // had left.
    const bool playing = isGameStarted && !isMatchEnded && !isDeath;
    if (!playing || Adapter().Service().Others().size() != 1) {
        return;
    }
    Log::Warn("match: thrown out of a match under way by the other player");
    isMatchEnded = true;
    wonByThrowOut = true;
    endCause = MatchEndCause::OthersLeft;
    DispatchGameFlowEvent(Event::WinGame);
}

void PvPGameFlowHandler::OnServiceUnreachable() {
    ResetAllWaitingModeState();
    ReturnStake();
    DispatchGameFlowEvent(Event::ServiceUnreachable);
    mPvPGameConfig.password.clear();
}

void PvPGameFlowHandler::JoinRoomFaild() {
    if (roomCallback) {
        roomCallback->OnGameFlowEvent(Event::JoinRoomFailed);
    }
    lastEvent = Event::JoinRoomFailed;
    mPvPGameConfig.password.clear();
}

void PvPGameFlowHandler::OnOpponentDisconnected(const MatchPlayer& player) {
    if (isReplayWaiting) {
        StopSequences(REPLAY_WAIT_SEQUENCE);
        UpdateAllPlayerState(DataIn::Room);
        DispatchGameFlowEvent(Event::ReplayFailedSomePlayerLeavedRoom);
        return;
    }
    if (!isGameStarted) {
        UpdateAllPlayerState(DataIn::Room);
        return;
    }
    if (isMatchEnded) {
        return;
    }
    OnOpponentLeftMatch(player);
}
