// Requests, set-up, dispatch and the game events of the battle and the waiting room.
#include "pvp/protocol/pvp_game_flow_handler.h"

#include "engine/platform/log.h"

#include <cmath>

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

constexpr float CONNECT_REPORT_SECONDS = 3;

PvPSkeinEventHandler& Adapter() {
    return PvPSkeinEventHandler::Instance();
}

PvPPlayerEventHandler& Props() {
    return PvPPlayerEventHandler::Instance();
}

float RealNow() {
    return static_cast<float>(Time::PreciseRealNow());
}

}  // namespace

void PvPGameFlowHandler::OnCreate() {
    Props().eventInterface = this;
}

// ---------------------------------------------------------------------------------------------
// Requests.

void PvPGameFlowHandler::QuickPlay(PvPGameConfig config) {
    ClearReplayMark();
    mPvPGameConfig = std::move(config);
    // No room is joined yet. The flag only records the wish; when the waiting room has loaded, it
    // reports LoadRoomCompleted to FireGameEvent, which reads the flag and joins. So it has to be
    // up before LoadingWaitingRoom is dispatched.
    isWaitingRoomLoadDoneForQuickPlay = true;
    // Asked for this early because the match clock cannot start counting until the network time is
    // known.
    AsynDateTime::Instance().AsynInternetTime();
    DispatchGameFlowEvent(Event::LoadingWaitingRoom);
}

void PvPGameFlowHandler::CreateRoomWithCode(PvPGameConfig config) {
    ClearReplayMark();
    // Tells FireGameEvent which of the requests to carry out once the waiting room has loaded.
    isWaitingCreateRoomWithCode = true;
    mPvPGameConfig = std::move(config);
    AsynDateTime::Instance().AsynInternetTime();
    DispatchGameFlowEvent(Event::LoadingWaitingRoom);
}

void PvPGameFlowHandler::JoinRoomWithCode(PvPGameConfig config) {
    ClearReplayMark();
    isWaitingJoinRoomWithCode = true;
    mPvPGameConfig = std::move(config);
    AsynDateTime::Instance().AsynInternetTime();
    DispatchGameFlowEvent(Event::LoadingWaitingRoom);
}

void PvPGameFlowHandler::ClearReplayMark() const {
    // A replay that never came about must not cost the next match its points.
    PvPKeys::REPLAY.Set(false);
}

void PvPGameFlowHandler::QuickPlayOther() {
    ClearReplayMark();
    Ref<PvPGameFlowHandler> self = this;
    // LeaveRoom lowers the waiting flags, the quick-play one included, so that flag is raised
    // inside the callback and not before the call.
    LeaveRoom([self] {
        if (!self) {
            return;
        }
        // A reference to the stored settings, not a copy: what is changed here is what InitData
        // and JoinRandomRoom get once the waiting room has loaded.
        PvPGameConfig& config = self->mPvPGameConfig;
        if (!config.password.empty()) {
            Log::Info("match: another opponent after a code room; matching on the league");
            config.password.clear();
            // A code room has no filters of its own; the league and the stake keep rooms apart.
            if (config.roomFilters.empty()) {
                config.roomFilters = {RoomManager::LeagueRoomFilter(config.bet, config.betType)};
            }
        }
        config.roomFilterIndex = 0;
        self->isWaitingRoomLoadDoneForQuickPlay = true;
        AsynDateTime::Instance().AsynInternetTime();
        self->DispatchGameFlowEvent(Event::LoadingWaitingRoom);
    });
}

void PvPGameFlowHandler::Replay() {
    // Asked first, because a player who has left is owed a failure event, whereas a replay asked
    // for too early is only logged and changes nothing.
    if (Adapter().IsLeftRoom()) {
        Log::Info("match: the room was left, so there is no replay");
        DispatchGameFlowEvent(Event::ReplayFailedSomePlayerLeavedRoom);
        return;
    }
    if (!isMatchEnded) {
        Log::Info("match: a replay is asked for only after the match");
        return;
    }
    // A rematch needs the full room: with maxPlayer 2 and one player gone the count is 1, and the
    // replay fails.
    if (Adapter().Service().PlayerCount() == mPvPGameConfig.maxPlayer) {
        PvPKeys::REPLAY.Set(true);
        // Makes LoadRoomCompleted send the replay request and start its time-out instead of
        // joining a room.
        isReplayWaiting = true;
        DispatchGameFlowEvent(Event::LoadingWaitingRoom);
        return;
    }
    DispatchGameFlowEvent(Event::ReplayFailedSomePlayerLeavedRoom);
}

// Drops whatever request was pending before it leaves, so that a waiting room that finishes
// loading afterwards does not join or create anything.
void PvPGameFlowHandler::LeaveRoom(Action leaveSuccessCallback) {
    isWaitingCreateRoomWithCode = false;
    // A rematch left before its answer no longer times out on the player.
    StopSequences(REPLAY_WAIT_SEQUENCE);
    isReplayWaiting = false;
    isWaitingRoomLoadDoneForQuickPlay = false;
    isWaitingJoinRoomWithCode = false;
    Adapter().LeaveRoom(std::move(leaveSuccessCallback));
}

// The callback is run by time alone, CONNECT_REPORT_SECONDS after the connection was asked for.
// The true it gets means that the wait is over, not that the service has answered.
void PvPGameFlowHandler::Connect(const Referable& owner, std::function<void(bool)> callback) {
    Adapter().Connect();
    Start(IConnectReport(Ref<const Referable>(&owner), std::move(callback)));
}

Sequence PvPGameFlowHandler::IConnectReport(Ref<const Referable> owner,
                                            std::function<void(bool)> callback) {
    co_await RealSeconds(CONNECT_REPORT_SECONDS);
    // The screen that asked may be gone, and a lost connection sends nobody anywhere.
    if (owner && callback) {
        callback(true);
    }
}

// Lowers the flags and no more: unlike LeaveRoom it stays in the room and leaves a running replay
// time-out alone.
void PvPGameFlowHandler::ResetAllWaitingModeState() {
    isWaitingRoomLoadDoneForQuickPlay = false;
    isWaitingCreateRoomWithCode = false;
    isWaitingJoinRoomWithCode = false;
    isReplayWaiting = false;
}

// ---------------------------------------------------------------------------------------------
// Reads.

const PvPPlayerData* PvPGameFlowHandler::LocalPlayer() const {
    // Slot 0 is the local player's. It is empty before InitData and when the room callback made no
    // record, so callers must test for null. The pointer does not outlast the next InitData, which
    // refills the slots.
    if (mCachedPlayerDatas.empty() || !mCachedPlayerDatas[0]) {
        return nullptr;
    }
    return &*mCachedPlayerDatas[0];
}

float PvPGameFlowHandler::MatchTime() const {
    // Zero stands for "not playing": LoadGamePlayCompleted sets it and StartGame replaces it, so
    // loading and waiting for the opponent do not count as match time.
    if (startPlayTime == 0) {
        return 0;
    }
    // Rounded to hundredths of a second: 12.346 becomes 1234.6, then 1235, then 12.35.
    return std::nearbyint((RealNow() - startPlayTime) * 100) / 100;
}

int PvPGameFlowHandler::TotalMatchTime() const {
    // Whole seconds with the fraction dropped, so 83.9 gives 83. It is the length of a match only
    // once WinGame or LoseGame has set endPlayTime.
    return static_cast<int>(endPlayTime - startPlayTime);
}

bool PvPGameFlowHandler::LocalPlayerIsCountingTrigger() const {
    const PvPPlayerData* local = LocalPlayer();
    // The test for an empty id matters: before the service's id is known, two records without one
    // would otherwise count as the same player.
    return mTriggerCountdownPlayer && local && !local->userId.empty() &&
           mTriggerCountdownPlayer->userId == local->userId;
}

bool PvPGameFlowHandler::IsGameStarted() const {
    MatchService& service = Adapter().Service();
    if (!service.InRoom()) {
        return false;
    }
    // This is the room's own flag, which is not the isGameStarted field that InitData clears.
    return service.RoomProperties().IsFlagSet(K::KEY_ROOM_PLAYING);
}

int PvPGameFlowHandler::CountPlayersWithFlag(std::string_view key) const {
    int count = 0;
    for (const MatchPlayer* player : Adapter().Service().Players()) {
        count += player->properties.IsFlagSet(key) ? 1 : 0;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Dispatch.

void PvPGameFlowHandler::DispatchGameFlowEvent(PvPGameFlowEvent event) {
    Log::Info("match: {}", NameOf(event));
    // Set before the callbacks run, so that a scene reading it from inside its handler already
    // finds this event.
    lastEvent = event;
    if (event == Event::WinGame || event == Event::LoseGame) {
        // The times and clocks are settled before the scenes hear of the end, so TotalMatchTime is
        // right when a result screen asks for it in its handler.
        endPlayTime = RealNow();
        StopMatchClock();
        // A match that has ended here decides nothing more on the countdown's ticks.
        StopSequences(COUNTDOWN_SEQUENCE);
        StopSequences(TAKE_OVER_SEQUENCE);
    }
    if (event == Event::StartGame) {
        startPlayTime = RealNow();
        StartMatchClock();
    }
    if (roomCallback) {
        roomCallback->OnGameFlowEvent(event);
    }
    const bool roomOnly = event == Event::JoinRoomFailed || event == Event::ServiceUnreachable;
    // Read only after the room callback has returned, so a game callback registered or cleared
    // during that call is taken into account.
    if (gameCallback && !roomOnly) {
        gameCallback->OnGameFlowEvent(event);
    }
}

void PvPGameFlowHandler::DispatchBetEvent(bool added) {
    // A bet of 50 goes out as -50 when it is taken and as 50 when it comes back.
    const int amount = added ? mPvPGameConfig.bet : -mPvPGameConfig.bet;
    const BetType type = mPvPGameConfig.betType;
    // Keeps the stake from being booked twice. The room callback is asked first; if it books, the
    // game callback is not told. If neither books, the wallet is changed directly below.
    bool booked = false;
    if (roomCallback) {
        roomCallback->OnSubOrAddBetEvent(amount, type);
        booked = roomCallback->BooksStakes();
    }
    if (gameCallback && !booked) {
        gameCallback->OnSubOrAddBetEvent(amount, type);
        booked = gameCallback->BooksStakes();
    }
    // Between scenes nobody may be listening; the wallet is told all the same.
    if (!booked) {
        BookPvPStake(amount, type);
    }
}

void PvPGameFlowHandler::TakeStake() {
    if (stakeOutstanding) {
        return;
    }
    // Raised before the dispatch, so a callback that leads back here does not take the stake a
    // second time.
    stakeOutstanding = true;
    DispatchBetEvent(false);
}

void PvPGameFlowHandler::ReturnStake() {
    // Several failures can lead here for one match; only the first finds a stake to give back, and
    // without one taken nothing is paid out.
    if (!stakeOutstanding) {
        return;
    }
    stakeOutstanding = false;
    DispatchBetEvent(true);
}

void PvPGameFlowHandler::DispatchPlayerStateChangeEvent(DataIn dataIn) {
    // A view of the live slots, not a copy: a callback that wants the records later must copy
    // them, since InitData refills the vector.
    const PvPPlayerSlots slots = mCachedPlayerDatas;
    if (dataIn == DataIn::Game) {
        if (gameCallback) {
            gameCallback->OnSomePlayerDataChangeEvent(slots, dataIn);
        }
    } else if (roomCallback) {
        roomCallback->OnSomePlayerDataChangeEvent(slots, dataIn);
    }
}

void PvPGameFlowHandler::StartMatchClock() {
    if (!countdownEndMatchClock) {
        countdownEndMatchClock = CountDownClock::CreateClockInstance(false);
    } else {
        // The one clock is reused from match to match, so a count still running from the last one
        // is stopped first.
        countdownEndMatchClock->StopCount();
    }
    // Before the network time is known the clock would count on a date that is about to jump;
    // it starts once the time is known, with what is left of the five minutes.
    matchClockPending = true;
    StartMatchClockWhenTimeKnown();
}

void PvPGameFlowHandler::OnFrame() {
    // Tries again frame by frame until the network time is there; after that the flag is down and
    // this costs nothing.
    if (matchClockPending) {
        StartMatchClockWhenTimeKnown();
    }
}

void PvPGameFlowHandler::StartMatchClockWhenTimeKnown() {
    // Returns with matchClockPending still up, which is what makes OnFrame try again.
    if (!AsynDateTime::Instance().IsSynchronised() || !countdownEndMatchClock) {
        return;
    }
    matchClockPending = false;
    // If the network time arrives 20 seconds into the match, the end lies 5 minutes less 20
    // seconds ahead, so 4:40 is left. With no start time set, the full length is counted.
    const double elapsed = startPlayTime > 0 ? RealNow() - startPlayTime : 0;
    const DateTime end =
        AsynDateTime::Now().AddMinutes(K::TOTAL_MATCH_TIME_IN_MINUTES).AddSeconds(-elapsed);
    Ref<PvPGameFlowHandler> self = this;
    countdownEndMatchClock->StartCountDown(
        end,
        [self](const std::string& left) {
            if (self) {
                self->OnTimeTickCallback(left);
            }
        },
        [self] {
            if (self) {
                self->OnTimeOutCallback();
            }
        });
}

void PvPGameFlowHandler::StopMatchClock() {
    // Without this a match that ended before the network time was known would still get its clock
    // from a later OnFrame.
    matchClockPending = false;
    if (countdownEndMatchClock) {
        countdownEndMatchClock->StopCount();
    }
}

void PvPGameFlowHandler::StopFlowSequences() {
    // Stops sequences by name; the connection report is started without one and so runs on.
    for (std::string_view name : {DELAY_SEQUENCE, LOAD_WAIT_SEQUENCE, REPLAY_WAIT_SEQUENCE,
                                  COUNTDOWN_SEQUENCE, TAKE_OVER_SEQUENCE}) {
        StopSequences(name);
    }
    isWaitingDelayRoomPreview = false;
}

// ---------------------------------------------------------------------------------------------
// Set-up.

void PvPGameFlowHandler::InitData(const PvPGameConfig& config) {
    isPauseWhilePlayingGame = false;
    isReturnFromBackgroundThread = false;
    forceChangeMasterClient = false;
    countdownTriggerIsMe = false;
    isDeath = false;
    isWaitingLoadingGamePlay = false;
    isWaitingDelayRoomPreview = false;
    isGameStarted = false;
    isReplayWaiting = false;
    mTriggerCountdownPlayer.reset();
    // A replay must not inherit the last match's countdown, its ticks or its decision.
    StopSequences(COUNTDOWN_SEQUENCE);
    StopSequences(TAKE_OVER_SEQUENCE);
    StopSequences(DELAY_SEQUENCE);
    StopSequences(LOAD_WAIT_SEQUENCE);
    // FireGameEvent passes mPvPGameConfig itself, so this can be a self-assignment, which the
    // string and vector in it survive unchanged.
    mPvPGameConfig = config;
    kickOutPlayerList.clear();
    // At least one slot even when maxPlayer is 0, its default, since the local record is written
    // to slot 0 below.
    mCachedPlayerDatas.assign(std::max(config.maxPlayer, 1), std::nullopt);
    mReadRecords.clear();
    // Lets LoadGamePlayCompleted count again after a match whose loading was given up.
    loadGaveUp = false;
    awaitingLevelData = true;
    Props().InitData();
    if (!roomCallback) {
        return;
    }
    std::optional<PvPPlayerData> local = roomCallback->InitLocalPlayerData();
    // Slot 0 then stays empty, which is why the code that uses it tests it first.
    if (!local) {
        return;
    }
    local->userId = Adapter().Service().UserId();
    local->isLocalPlayer = true;
    // Has to come before the move below, which empties the record that CreateData reads.
    Props().SetData(PvPPlayerData::CreateData(*local));
    mCachedPlayerDatas[0] = std::move(local);
}

void PvPGameFlowHandler::PublishLocalPlayerData(bool resetOnly) {
    // The set-up may come before the connection, when the service's id is not yet known.
    if (!mCachedPlayerDatas.empty() && mCachedPlayerDatas[0]) {
        mCachedPlayerDatas[0]->userId = Adapter().Service().UserId();
        Props().SetData(PvPPlayerData::CreateData(*mCachedPlayerDatas[0]));
    }
    // The record has been set in either case; resetOnly decides only which code is sent after it.
    if (resetOnly) {
        Props().SendSyncData(PvPSyncDataCode::ResetState);
        return;
    }
    Props().SendSyncData(PvPSyncDataCode::RoomDataChange);
}

// ---------------------------------------------------------------------------------------------
// Game events.

void PvPGameFlowHandler::FireGameEvent(PvPSyncDataCode gameEvent, const PvPPlayerData& data) {
    // Only GameDataChange and DumpGameDataChange read `data`; the other events go by the flow's
    // own state.
    switch (gameEvent) {
        case PvPSyncDataCode::GameDataChange: {
            const PvPPlayerData* local = LocalPlayer();
            if ((local && local->isDefeat) || isMatchEnded || isDeath) {
                return;
            }
            // sentRecord and sentFrom belong together: the record last sent and the table made
            // from it. Changing one without the other would break the pair.
            PvPPlayerData& sent = sentRecord;
            sent = data;
            // Replaces whatever time the caller filled in, so the time sent is the one measured by
            // this flow.
            sent.matchTime = MatchTime();
            // Whoever hands the record in, it goes out as this player's.
            sent.userId = Adapter().Service().UserId();
            const PropValue record = Props().MakeRecord(sent);
            sentFrom = record.SharedTable();
            Props().SendSyncData(gameEvent, record);
            return;
        }
        case PvPSyncDataCode::LoadGamePlayCompleted:
            startPlayTime = 0;
            if (loadGaveUp) {
                // The stake came back already; this battle belongs to nobody's match.
                return;
            }
            // The room is playing already, so this player has finished loading too late to take
            // part: the stake goes back and the scenes are told.
            if (IsGameStarted()) {
                ReturnStake();
                DispatchGameFlowEvent(Event::StartGameFailed);
                return;
            }
            isWaitingLoadingGamePlay = false;
            // Started under a name so that InitData and StopFlowSequences can end the wait.
            Start(LOAD_WAIT_SEQUENCE, ICheckWaitingOpponentTimeOut());
            Props().SendSyncData(gameEvent, 1);
            return;
        case PvPSyncDataCode::LoadRoomCompleted:
            // A replay stays in the room it has, so nothing is joined and InitData is not called
            // here. Stopping the old wait first leaves one time-out running even if the room
            // reports loading twice.
            if (isReplayWaiting) {
                StopSequences(REPLAY_WAIT_SEQUENCE);
                Start(REPLAY_WAIT_SEQUENCE, IWaitReplayTimeOut());
                Props().SendSyncData(PvPSyncDataCode::RequestReplay, 1);
                DispatchPlayerStateChangeEvent(DataIn::Room);
            }
            if (isWaitingRoomLoadDoneForQuickPlay) {
                // Comes before the join, so that the seats are cleared and the local record is set
                // by the time the room is asked for.
                InitData(mPvPGameConfig);
                isWaitingRoomLoadDoneForQuickPlay = false;
                Adapter().JoinRandomRoom(mPvPGameConfig);
                DispatchPlayerStateChangeEvent(DataIn::Room);
            }
            if (isWaitingCreateRoomWithCode) {
                // Lowered so that a second LoadRoomCompleted does not create another room.
                isWaitingCreateRoomWithCode = false;
                InitData(mPvPGameConfig);
                Adapter().CreateRoomWithCode(mPvPGameConfig);
                DispatchPlayerStateChangeEvent(DataIn::Room);
            }
            if (isWaitingJoinRoomWithCode) {
                isWaitingJoinRoomWithCode = false;
                InitData(mPvPGameConfig);
                Adapter().JoinRoomWithCode(mPvPGameConfig);
                DispatchPlayerStateChangeEvent(DataIn::Room);
            }
            return;
        case PvPSyncDataCode::WinOnCountDownTimeOut:
            if (PvPPlayerData* local = mCachedPlayerDatas.empty() || !mCachedPlayerDatas[0]
                                           ? nullptr
                                           : &*mCachedPlayerDatas[0]) {
                // Written into the local record before SendWinEvent is called, so the reason is in
                // place when the win is handled.
                local->winReason = WinReason::WinOnCountdown;
            }
            SendWinEvent(gameEvent);
            return;
        case PvPSyncDataCode::WinOnReachTargetFirst:
            // Reaching the target after the match has been decided must not change the win reason
            // or announce another win.
            if (isMatchEnded) {
                return;
            }
            if (!mCachedPlayerDatas.empty() && mCachedPlayerDatas[0]) {
                mCachedPlayerDatas[0]->winReason = WinReason::WinOnReachTarget;
            }
            SendWinEvent(gameEvent);
            return;
        case PvPSyncDataCode::Death:
            OnLocalDeath();
            return;
        case PvPSyncDataCode::DumpGameDataChange: {
            // Works on a copy of its own, which leaves sentRecord and sentFrom as the last
            // GameDataChange made them. Unlike that event it is sent even after a defeat or the
            // end of the match, and it keeps the caller's match time.
            PvPPlayerData sent = data;
            sent.userId = Adapter().Service().UserId();
            Props().SendSyncData(gameEvent, PvPPlayerData::CreateData(sent));
            return;
        }
        default:
            return;
    }
}
