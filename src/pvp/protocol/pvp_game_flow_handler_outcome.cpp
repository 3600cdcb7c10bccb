// The decisions of a running match: wins, deaths, the leader's countdown, the lag rule, the
// leader's seat, the match clock and players leaving. Each player decides from its own records.
#include "engine/platform/log.h"

#include <charconv>
#include <limits>

#include "pvp/protocol/match_service.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/protocol/pvp_skein_event_handler.h"

namespace {

using K = PvPConst;
using Code = PvPSyncDataCode;
using Event = PvPGameFlowEvent;

// Wait before ITakeOverCountDown sends its state again and, if needed, its StartCountDown.
constexpr float TAKE_OVER_RESEND_SECONDS = 2;
// Inclusive limit: 30 seconds left is already part of the ending, 31 is not.
constexpr int ENDING_SECONDS = 30;

MatchService& Service() {
    return PvPSkeinEventHandler::Instance().Service();
}

PvPPlayerEventHandler& Props() {
    return PvPPlayerEventHandler::Instance();
}

// Reads leading digits, so "07" gives 7. Text with no number, or one too large for int, leaves the
// 0, and nothing is thrown.
int ParseField(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Ends the match on this side first, then sends the record, then reports the win. Any code other
// than WinOnReachTargetFirst is recorded as a countdown win.
void PvPGameFlowHandler::SendWinEvent(PvPSyncDataCode code) {
    Log::Info("match: win by {}", static_cast<int>(code));
    isMatchEnded = true;
    endCause = code == Code::WinOnReachTargetFirst ? MatchEndCause::ReachedTarget
                                                   : MatchEndCause::Countdown;
    // Slot 0 is the local player. Without its record there is nothing to send, but the win is
    // still dispatched here.
    if (mCachedPlayerDatas.empty() || !mCachedPlayerDatas[0]) {
        DispatchGameFlowEvent(Event::WinGame);
        return;
    }
    // Set before CreateData so that the record sent carries the match time.
    mCachedPlayerDatas[0]->matchTime = MatchTime();
    const PropTable record = PvPPlayerData::CreateData(*mCachedPlayerDatas[0]);
    Props().SendSyncData(code, record);
    DispatchGameFlowEvent(Event::WinGame);
}

// The defeat mark stays in slot 0, so tables built from it afterwards carry the mark too. Callers
// that also send Death or StartCountDown therefore call this first. It does not end the match by
// itself.
void PvPGameFlowHandler::SendDefeatState() {
    if (mCachedPlayerDatas.empty() || !mCachedPlayerDatas[0]) {
        return;
    }
    mCachedPlayerDatas[0]->isDefeat = true;
    const PropTable record = PvPPlayerData::CreateData(*mCachedPlayerDatas[0]);
    Props().SendSyncData(Code::GameDataChange, record);
}

// Looks for a rival that the callback ranks above the local player, so one merely level with it
// does not take the lead away. Empty slots are skipped. Without a callback or a local record the
// answer is true.
bool PvPGameFlowHandler::IsHigherAllOthers() {
    const PvPPlayerData* local = LocalPlayer();
    if (!gameCallback || !local) {
        return true;
    }
    const PvPPlayerData mine = *local;
    for (std::size_t slot = 1; slot < mCachedPlayerDatas.size(); ++slot) {
        if (mCachedPlayerDatas[slot] &&
            gameCallback->IsFirstHigherSecondResult(*mCachedPlayerDatas[slot], mine)) {
            return false;
        }
    }
    return true;
}

int PvPGameFlowHandler::GetDeathCount() const {
    return CountPlayersWithFlag(K::KEY_PLAYER_DEATH);
}

// With four players in the room, three death flags make this true. The sum does not tell who the
// remaining player is, so OnOpponentDeath also checks its own isDeath.
bool PvPGameFlowHandler::IsAllOtherDeath() const {
    return Service().PlayerCount() == GetDeathCount() + 1;
}

static PropTable LocalRecordTable(const std::optional<PvPPlayerData>& local) {
    return local ? PvPPlayerData::CreateData(*local) : PropTable{};
}

// Running out of lives does not always lose the match. A leader starts or takes over a countdown
// that the rivals must beat, while a player who is behind is out at once. The outcome depends on
// who leads and whether a countdown is already running.
void PvPGameFlowHandler::OnLocalDeath() {
    if (!gameCallback || isMatchEnded || mCachedPlayerDatas.empty()) {
        return;
    }
    const bool leads = IsHigherAllOthers();
    // No countdown yet: a leader becomes the trigger and its match stays open, with isMatchEnded
    // and isDeath untouched, until ICountDown settles it.
    if (!mTriggerCountdownPlayer) {
        if (leads) {
            countdownTriggerIsMe = true;
            SendDefeatState();
            Props().SendSyncData(Code::StartCountDown, LocalRecordTable(mCachedPlayerDatas[0]));
            return;
        }
        isMatchEnded = true;
        isDeath = true;
        endCause = MatchEndCause::OutOfLives;
        SendDefeatState();
        Props().SendSyncData(Code::Death, LocalRecordTable(mCachedPlayerDatas[0]));
        DispatchGameFlowEvent(Event::LoseGame);
        return;
    }
    if (!leads) {
        isMatchEnded = true;
        isDeath = true;
        endCause = MatchEndCause::OutOfLives;
        // The countdown belongs to the match that goes on without this player, so it is stopped
        // here only and no StopCountDown is sent.
        StopCountDownLocally();
        SendDefeatState();
        Props().SendSyncData(Code::Death, LocalRecordTable(mCachedPlayerDatas[0]));
        DispatchGameFlowEvent(Event::LoseGame);
        return;
    }
    // With two seats the running countdown is left to decide. If the rival is its trigger, the
    // rival's own ICountDown finds at its next tick that it has been passed.
    if (mPvPGameConfig.maxPlayer <= 2) {
        return;
    }
    const int standing = Service().PlayerCount() - GetDeathCount();
    // With four players and one flagged out, standing is 3: the new leader takes the countdown
    // over. With two flagged out it is 2, and the running countdown is kept.
    if (standing != 2) {
        countdownTriggerIsMe = true;
        SendDefeatState();
        Props().SendSyncData(Code::StartCountDown, LocalRecordTable(mCachedPlayerDatas[0]));
        // Drops an earlier resend so that two are not pending at once.
        StopSequences(TAKE_OVER_SEQUENCE);
        Start(TAKE_OVER_SEQUENCE, ITakeOverCountDown());
        return;
    }
    // ICountDown lowers this value before it waits, so 1 means that the figure last shown was 2.
    if (countDownValue <= 1) {
        isMatchEnded = true;
        endCause = MatchEndCause::Countdown;
        DispatchGameFlowEvent(Event::WinGame);
    }
}

// Covers a take-over that crosses with the old trigger's StopCountDown. That message can arrive
// after the new StartCountDown and clear the trigger, so after the wait the start is sent again if
// no trigger is recorded.
Sequence PvPGameFlowHandler::ITakeOverCountDown() {
    co_await RealSeconds(TAKE_OVER_RESEND_SECONDS);
    if (isMatchEnded) {
        co_return;
    }
    SendDefeatState();
    if (!mTriggerCountdownPlayer) {
        Props().SendSyncData(Code::StartCountDown, LocalRecordTable(mCachedPlayerDatas[0]));
    }
}

void PvPGameFlowHandler::OnStartCountDown(const PvPPlayerData& triggerPlayer) {
    // Recorded even when this player is already out or finished; such a player just runs no
    // countdown of its own.
    mTriggerCountdownPlayer = triggerPlayer;
    if (isDeath || isMatchEnded) {
        return;
    }
    // A new trigger restarts the count from the top instead of running beside the old one.
    StopSequences(COUNTDOWN_SEQUENCE);
    Start(COUNTDOWN_SEQUENCE, ICountDown(K::COUNT_DOWN_ON_DEATH));
}

// Every side still playing shows the figures, but the trigger's side alone decides the result. The
// others stop at the end and wait for its message.
Sequence PvPGameFlowHandler::ICountDown(int maxValue) {
    int value = maxValue;
    // Zero is shown for a full second too: a maxValue of 3 shows 3, 2, 1, 0 and takes four
    // seconds, leaving value at -1.
    while (value >= 0) {
        if (gameCallback) {
            gameCallback->OnCountDownTickEvent(std::to_string(value));
        }
        if (LocalPlayerIsCountingTrigger() && !IsHigherAllOthers()) {
            // Overtaken: the countdown is over, and so is this player.
            Props().SendSyncData(Code::StopCountDown);
            countdownTriggerIsMe = false;
            // The rival comparison fails again in there, and both of its branches for a player who
            // is behind end in Death, so it does not matter whether the stop has already cleared
            // the trigger.
            OnLocalDeath();
            co_return;
        }
        --value;
        countDownValue = value;
        Log::Info("match: countdown {}", countDownValue);
        co_await RealSeconds(1);
        // The match may have been decided during the wait; without this check a finished match
        // would go on ticking and could be decided twice.
        if (isMatchEnded) {
            co_return;
        }
    }
    if (gameCallback) {
        gameCallback->OnCountDownTickEvent({});
    }
    if (value != -1 || !LocalPlayerIsCountingTrigger()) {
        co_return;
    }
    // Compared once more because a rival can pass the trigger in the second after the zero tick.
    if (IsHigherAllOthers()) {
        if (mCachedPlayerDatas[0]) {
            // Set before the event is fired, because OnOpponentWin chooses the loser's end cause
            // from winReason.
            mCachedPlayerDatas[0]->winReason = WinReason::WinOnCountdown;
            mCachedPlayerDatas[0]->matchTime = MatchTime();
        }
        FireGameEvent(Code::WinOnCountDownTimeOut);
        co_return;
    }
    isDeath = true;
    isMatchEnded = true;
    endCause = MatchEndCause::CountdownBehind;
    Props().SendSyncData(Code::StopCountDown);
    SendDefeatState();
    Props().SendSyncData(Code::Death, LocalRecordTable(mCachedPlayerDatas[0]));
    DispatchGameFlowEvent(Event::LoseGame);
}

// Local half of a stop: forgets the trigger, ends the sequence and passes an empty text to the
// display. Sending StopCountDown to the others is left to the caller.
void PvPGameFlowHandler::StopCountDownLocally() {
    mTriggerCountdownPlayer.reset();
    StopSequences(COUNTDOWN_SEQUENCE);
    if (gameCallback) {
        gameCallback->OnCountDownTickEvent({});
    }
}

void PvPGameFlowHandler::OnStopCountDown() {
    StopCountDownLocally();
}

// The lag rule: the callback decides whether the local player trails the best rival by too much.
// It is not applied to the countdown's trigger, whose result the countdown settles.
void PvPGameFlowHandler::CheckLoseLeaderEvent() {
    if (isMatchEnded || isDeath || countdownTriggerIsMe || !gameCallback || !isGameStarted) {
        return;
    }
    const PvPPlayerData* local = LocalPlayer();
    if (!local || mCachedPlayerDatas.size() < 2) {
        return;
    }
    const PvPPlayerData* leader = mCachedPlayerDatas[1] ? &*mCachedPlayerDatas[1] : nullptr;
    // Finds the strongest rival first, since falling behind is measured against that one and not
    // against each rival.
    for (std::size_t slot = 1; leader && slot < mCachedPlayerDatas.size(); ++slot) {
        const std::optional<PvPPlayerData>& other = mCachedPlayerDatas[slot];
        if (other && gameCallback->IsFirstHigherSecondResult(*other, *leader)) {
            leader = &*other;
        }
    }
    if (!leader || !gameCallback->IsLoseSoFarCompareWithLeader(*local, *leader)) {
        return;
    }
    isMatchEnded = true;
    isDeath = true;
    endCause = MatchEndCause::FellBehind;
    StopCountDownLocally();
    SendDefeatState();
    Props().SendSyncData(Code::Death, LocalRecordTable(mCachedPlayerDatas[0]));
    DispatchGameFlowEvent(Event::LoseGame);
}

void PvPGameFlowHandler::DispatchLeaderPosisionChangeEvent() {
    int leaderSlot = -1;
    for (std::size_t slot = 0; slot < mCachedPlayerDatas.size(); ++slot) {
        if (!mCachedPlayerDatas[slot]) {
            continue;
        }
        if (leaderSlot < 0) {
            leaderSlot = static_cast<int>(slot);
            continue;
        }
        // The candidate takes the lead unless the callback ranks the present leader above it. If a
        // tie gives false, the later slot wins: slots 0 and 2 level report 2.
        if (gameCallback && !gameCallback->IsFirstHigherSecondResult(
                                *mCachedPlayerDatas[leaderSlot], *mCachedPlayerDatas[slot])) {
            leaderSlot = static_cast<int>(slot);
        }
    }
    // Reports changes only, so a repeated call with the same ranking stays silent.
    if (leaderSlot < 0 || leaderSlot == mLastLeaderPositionIndex) {
        return;
    }
    mLastLeaderPositionIndex = leaderSlot;
    if (gameCallback) {
        gameCallback->OnChangeLeaderEvent(leaderSlot);
    }
}

void PvPGameFlowHandler::OnTimeTickCallback(const std::string& remainTime) {
    if (!gameCallback || isMatchEnded) {
        return;
    }
    // "hh:mm:ss"
    const std::string_view text = remainTime;
    const std::size_t first = text.find(':');
    // If there is no first colon, first + 1 wraps round to 0 and this search is still well
    // defined; the check below then rejects the text.
    const std::size_t second = text.find(':', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) {
        return;
    }
    const std::string_view minutesField = text.substr(first + 1, second - first - 1);
    const int minutes = ParseField(minutesField);
    const int seconds = ParseField(text.substr(second + 1));
    // "00:02:05" gives 125 and goes to the ordinary tick only. "00:00:25" gives 25 and goes to the
    // ending tick first, then to the ordinary one as well.
    const std::string total = std::to_string(minutes * 60 + seconds);
    if (minutesField == "00" && seconds <= ENDING_SECONDS) {
        gameCallback->OnCountDownEndingMatchTickEvent(total);
    }
    gameCallback->OnCountDownEndMatchTickEvent(total);
}

// Each side settles the clock's end from its own records, and no win or death is sent from here.
// Being level with the best rival counts as ahead if the callback ranks neither higher.
void PvPGameFlowHandler::OnTimeOutCallback() {
    if (isMatchEnded) {
        return;
    }
    Log::Info("match: the time is up");
    isMatchEnded = true;
    const bool leads = IsHigherAllOthers();
    endCause = leads ? MatchEndCause::ClockAhead : MatchEndCause::ClockBehind;
    DispatchGameFlowEvent(leads ? Event::WinGame : Event::LoseGame);
    if (gameCallback) {
        gameCallback->OnCountDownTickEvent({});
    }
}

void PvPGameFlowHandler::OnOpponentWin(const MatchPlayer& player,
                                       const PvPPlayerData& winPlayerData) {
    // Ignores the player's own win coming back, and a win that arrives once this match is over or
    // a replay is awaited.
    if (isMatchEnded || isReplayWaiting || !gameCallback || player.isLocal) {
        return;
    }
    switch (winPlayerData.winReason) {
        case WinReason::WinOnReachTarget:
            endCause = MatchEndCause::RivalReachedTarget;
            break;
        case WinReason::WinOnCountdown:
            endCause = MatchEndCause::RivalCountdown;
            break;
        case WinReason::None:
            endCause = MatchEndCause::RivalWon;
            break;
    }
    // Written before SendDefeatState so that the defeat goes out with the match time in it.
    if (!mCachedPlayerDatas.empty() && mCachedPlayerDatas[0]) {
        mCachedPlayerDatas[0]->matchTime = MatchTime();
    }
    isMatchEnded = true;
    isDeath = true;
    MarkRoomPlayingState(false);
    SendDefeatState();
    DispatchGameFlowEvent(Event::LoseGame);
}

void PvPGameFlowHandler::OnOpponentDeath(const PvPPlayerData& deathPlayer) {
    Log::Info("match: a player is out");
    // While another player's countdown runs, the last one standing does not win here; that
    // countdown has to finish first.
    const bool triggerFree = !mTriggerCountdownPlayer || LocalPlayerIsCountingTrigger();
    if (isGameStarted && IsAllOtherDeath() && !isDeath && !isMatchEnded && triggerFree) {
        const bool wasTrigger = LocalPlayerIsCountingTrigger();
        if (IsHigherAllOthers()) {
            Log::Info("match: everyone else is out");
            isMatchEnded = true;
            endCause = MatchEndCause::OthersOut;
            MarkRoomPlayingState(false);
            if (wasTrigger) {
                Props().SendSyncData(Code::StopCountDown);
            }
            // Behind on the ranking, but at least as far in waves: local wave 5 against a fallen
            // player's wave 5 still wins. On a lower wave nothing is decided here.
            DispatchGameFlowEvent(Event::WinGame);
        } else if (LocalPlayer() && LocalPlayer()->wave >= deathPlayer.wave) {
            Log::Info("match: the last one standing wins though behind");
            isMatchEnded = true;
            endCause = MatchEndCause::OthersOut;
            MarkRoomPlayingState(false);
            if (wasTrigger) {
                Props().SendSyncData(Code::StopCountDown);
            }
            int highest = 0;
            for (const std::optional<PvPPlayerData>& record : mCachedPlayerDatas) {
                // The local record is included, so with times 80 and 95 the adjusted waveTime
                // becomes 96, above every cached one.
                highest = record ? std::max(highest, record->waveTime) : highest;
            }
            PvPPlayerData adjusted = *LocalPlayer();
            // A peer's time is its own to claim; one second more must not wrap round.
            adjusted.waveTime = highest < std::numeric_limits<int>::max() ? highest + 1 : highest;
            // Stored before the event and the win are dispatched, so that whatever reads slot 0
            // from then on finds the adjusted time.
            mCachedPlayerDatas[0] = adjusted;
            FireGameEvent(Code::DumpGameDataChange, adjusted);
            DispatchGameFlowEvent(Event::WinGame);
        }
    }
    UpdateAllPlayerState(DataIn::Game);
}

void PvPGameFlowHandler::OnOpponentLeftMatch(const MatchPlayer& player) {
    // An empty id is ruled out first, otherwise two players without ids would count as the same
    // one.
    const bool leaverIsTrigger = mTriggerCountdownPlayer && !player.userId.empty() &&
                                 mTriggerCountdownPlayer->userId == player.userId;
    if (!leaverIsTrigger) {
        const int others = static_cast<int>(Service().Others().size());
        const int othersOut = GetDeathCount() - (isDeath ? 1 : 0);
        // With two others left and both flagged out, a local trigger wins without waiting for its
        // countdown. With nobody left, 0 equals 0 and the result is the same.
        if (LocalPlayerIsCountingTrigger() && !isDeath && othersOut == others) {
            Log::Info("match: the others left");
            isMatchEnded = true;
            endCause = MatchEndCause::OthersLeft;
            DispatchGameFlowEvent(Event::WinGame);
            return;
        }
        UpdateAllPlayerState(DataIn::Game);
    }
    if (!isDeath) {
        CheckWinOnOptDisconnected();
    }
}

void PvPGameFlowHandler::CheckWinOnOptDisconnected() {
    if (isMatchEnded) {
        return;
    }
    const auto others = Service().Others();
    const int othersOut =
        static_cast<int>(std::ranges::count_if(others, [](const MatchPlayer* other) {
            return other->properties.IsFlagSet(K::KEY_PLAYER_DEATH);
        }));
    const bool alone = others.empty();
    // Also true in an empty room, where 0 equals 0, so the end cause below has to test alone
    // first.
    const bool allOut = othersOut == static_cast<int>(others.size());
    const bool othersCountdown = mTriggerCountdownPlayer && !LocalPlayerIsCountingTrigger();
    if (!alone && !allOut && !(othersCountdown && allOut)) {
        return;
    }
    Log::Info("match: nobody is left to play");
    isMatchEnded = true;
    endCause = alone ? MatchEndCause::OthersLeft : MatchEndCause::OthersOut;
    MarkRoomPlayingState(false);
    Props().SendSyncData(Code::StopCountDown);
    DispatchGameFlowEvent(Event::WinGame);
}

// Books the configured bet through the battle if there is one.
void PvPGameFlowHandler::ReturnInMatchStake() {
    const int amount = mPvPGameConfig.bet;
    const BetType type = mPvPGameConfig.betType;
    if (gameCallback) {
        gameCallback->OnSubOrAddBetEvent(amount, type);
        // A battle that books stakes itself has done so in the call above; going on would book the
        // amount twice.
        if (gameCallback->BooksStakes()) {
            return;
        }
    }
    BookPvPStake(amount, type);
}
