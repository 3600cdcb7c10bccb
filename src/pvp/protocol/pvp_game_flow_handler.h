// Carries a match from the request in a menu to its result: set-up, the room filling, the stake,
// the battle loading on every side, the decisions while it runs and the replay. Menus and
// challenges make the requests; the waiting room and the battle hand in game events; the adapter
// reports the service; the property channel delivers every player's updates.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/singleton.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"
#include "pvp/protocol/pvp_callbacks.h"
#include "pvp/protocol/pvp_game_config.h"
#include "pvp/protocol/pvp_player_event_handler.h"

class CountDownClock;
struct MatchPlayer;

/// What decided a match for this player.
enum class MatchEndCause {
    None,
    OthersLeft,
    OthersOut,
    ReachedTarget,
    Countdown,
    ClockAhead,
    OutOfLives,
    FellBehind,
    CountdownBehind,
    ClockBehind,
    RivalReachedTarget,
    RivalCountdown,
    RivalWon,
};

class PvPGameFlowHandler final : public TSingleton<PvPGameFlowHandler>, public IPvPEventInterface {
public:
    bool isMatchEnded = false;
    bool isDeath = false;
    bool isReplayWaiting = false;
    bool isWaitingRoomLoadDoneForQuickPlay = false;
    bool isWaitingLoadingGamePlay = false;
    bool isWaitingDelayRoomPreview = false;
    bool isReturnFromBackgroundThread = false;
    bool countdownTriggerIsMe = false;
    int mLastLeaderPositionIndex = 0;
    bool isWaitingCreateRoomWithCode = false;
    bool isWaitingJoinRoomWithCode = false;
    bool isPauseWhilePlayingGame = false;
    bool forceChangeMasterClient = false;
    /// Actors to remove from the room.
    std::vector<int> kickOutPlayerList;
    IRoomCallback* roomCallback = nullptr;
    IGameCallback* gameCallback = nullptr;
    bool isGameStarted = false;
    std::optional<PvPPlayerData> mTriggerCountdownPlayer;
    float startPlayTime = 0;
    float endPlayTime = 0;
    int countDownValue = 0;

    void OnCreate() override;
    void OnFrame() override;
    void OnBackground(bool inBackground) override;

    // Requests.
    void QuickPlay(PvPGameConfig config);
    void CreateRoomWithCode(PvPGameConfig config);
    void JoinRoomWithCode(PvPGameConfig config);
    void QuickPlayOther();
    void Replay();
    /// Calls back once the player is out of the room.
    void LeaveRoom(Action leaveSuccessCallback = {});
    /// Connects, and reports true three seconds later whatever became of it. The report is
    /// dropped when its owner is gone by then.
    void Connect(const Referable& owner, std::function<void(bool)> callback);
    void FireGameEvent(PvPSyncDataCode gameEvent, const PvPPlayerData& data = {});

    const PvPGameConfig& Config() const { return mPvPGameConfig; }
    PvPGameConfig& Config() { return mPvPGameConfig; }
    const PvPPlayerData* LocalPlayer() const;
    float MatchTime() const;
    int TotalMatchTime() const;
    PvPPlayerSlots CachedPlayerDatas() const { return mCachedPlayerDatas; }
    bool IsNoTriggerPlayerCounting() const { return !mTriggerCountdownPlayer; }
    bool LocalPlayerIsCountingTrigger() const;
    void ResetAllWaitingModeState();
    /// The stake of this match has been taken and not yet returned or played for.
    bool IsStakeOutstanding() const { return stakeOutstanding; }
    /// None until this player's match has ended.
    MatchEndCause EndCause() const { return endCause; }
    /// The last event dispatched, for the driver.
    std::optional<PvPGameFlowEvent> LastEvent() const { return lastEvent; }

    // From the adapter.
    void OnLeftRoom();
    void OnDisconnectFromSkein();
    /// Thrown out of the room by its master; the disconnect follows.
    void OnKickedOut();
    void OnOpponentDisconnected(const MatchPlayer& player);
    void JoinRoomFaild();
    /// A join gave up on a service that never answered: nothing was joined or paid for.
    void OnServiceUnreachable();
    void CheckStartGame();
    /// Takes the level in only from the master, once a set-up, while it is awaited and valid.
    void OnParseJsonLevelData(const PropValue& data, int senderActor);
    void PublishLocalPlayerData(bool resetOnly);
    void KickAllPlayer();

    // IPvPEventInterface
    void OnOpponentLoadGameCompleted() override;
    void OnOpponentWin(const MatchPlayer& player, const PvPPlayerData& winPlayerData) override;
    void OnOpponentDeath(const PvPPlayerData& deathPlayer) override;
    void OnOpponentDataChange(DataIn dataIn) override;
    void OnReplayRequestEvent() override;
    void OnStartCountDown(const PvPPlayerData& triggerPlayer) override;
    void OnStopCountDown() override;

    /// Whether the room's playing flag is up.
    bool IsGameStarted() const;
    void OnWaitingReplayTimeOut();

private:
    static constexpr std::string_view DELAY_SEQUENCE = "DelayRoomPreview";
    static constexpr std::string_view LOAD_WAIT_SEQUENCE = "WaitLoadingTimeOut";
    static constexpr std::string_view REPLAY_WAIT_SEQUENCE = "WaitReplayTimeOut";
    static constexpr std::string_view COUNTDOWN_SEQUENCE = "CountDown";
    static constexpr std::string_view TAKE_OVER_SEQUENCE = "TakeOverCountDown";
    static constexpr std::string_view BACK_SEQUENCE = "BackFromBackground";
    /// A line lost this long after coming back from the background was not lost to the stay.
    static constexpr float BACKGROUND_LOSS_SECONDS = 5;

    // Set-up and dispatch.
    void InitData(const PvPGameConfig& config);
    void DispatchGameFlowEvent(PvPGameFlowEvent event);
    void DispatchBetEvent(bool added);
    void DispatchPlayerStateChangeEvent(DataIn dataIn);
    void TakeStake();
    /// Returns the stake once, only while it is out.
    void ReturnStake();
    void StartMatchClock();
    void StartMatchClockWhenTimeKnown();
    void StopMatchClock();
    void StopFlowSequences();
    void ClearReplayMark() const;

    // The room and the load.
    void StartLoadingGame(float delay);
    Sequence DelayRoomPreview(float delay);
    Sequence ICheckWaitingOpponentTimeOut();
    void CheckWaitingOpponentLoadGameTimeOut();
    Sequence IWaitReplayTimeOut();
    Sequence IForgetBackgroundStay();
    Sequence IConnectReport(Ref<const Referable> owner, std::function<void(bool)> callback);
    void MarkRoomPlayingState(bool started);
    void UpdateAllPlayerState(DataIn dataIn);
    int CountPlayersWithFlag(std::string_view key) const;
    void StartMatch();

    // The outcome of a running match.
    void SendWinEvent(PvPSyncDataCode code);
    void SendDefeatState();
    bool IsHigherAllOthers();
    bool IsAllOtherDeath() const;
    int GetDeathCount() const;
    void OnLocalDeath();
    Sequence ICountDown(int maxValue);
    Sequence ITakeOverCountDown();
    void StopCountDownLocally();
    void CheckLoseLeaderEvent();
    void DispatchLeaderPosisionChangeEvent();
    void OnTimeTickCallback(const std::string& remainTime);
    void OnTimeOutCallback();
    void CheckWinOnOptDisconnected();
    void OnOpponentLeftMatch(const MatchPlayer& player);
    /// The stake of a match that the lost connection cut short.
    void ReturnInMatchStake();

    PvPGameConfig mPvPGameConfig;
    std::vector<std::optional<PvPPlayerData>> mCachedPlayerDatas;
    /// The record table that each seat was last read from, and for the local seat what it read
    /// as (another seat's reading is its cached record): a record is read again only when its
    /// player holds a new table.
    struct ReadRecord {
        std::shared_ptr<const PropTable> from;
        std::optional<PvPPlayerData> record;
    };
    std::vector<ReadRecord> mReadRecords;
    /// The record that the battle's last change went out as, kept so that the next one is written
    /// over it, its texts in the room they had.
    PvPPlayerData sentRecord;
    /// The table it went out in. Held, it never changes, so the own seat holding this very table
    /// reads as the record itself.
    std::shared_ptr<const PropTable> sentFrom;
    Ref<CountDownClock> countdownEndMatchClock;
    bool stakeOutstanding = false;
    /// The match has started, and its clock waits for the network time.
    bool matchClockPending = false;
    /// This player's load wait returned the stake: nothing starts until the next set-up.
    bool loadGaveUp = false;
    /// Won by being thrown out; the lost connection that follows says nothing more.
    bool wonByThrowOut = false;
    /// Set at set-up on a player who is not the master, until the level data is taken in.
    bool awaitingLevelData = false;
    std::optional<PvPGameFlowEvent> lastEvent;
    MatchEndCause endCause = MatchEndCause::None;
};
