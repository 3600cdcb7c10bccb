/*
 * Runs the local player's side of the tournaments. Feed reads a tournament's configuration and
 * detail, and FireEventCountDown then finds the slot that matters now, resets or ranks the player,
 * starts a clock and tells the listeners the state. When a clock runs out its handler raises an
 * event and calls FireEventCountDown again, which carries the tournament from one state to the
 * next. A battle's result enters through SendUserMatchInfo, which stores it and, with a tournament
 * loaded, puts it in the player list and ranks anew. The claim methods read the reward row that
 * the last ranking left.
 */
#include "social/tournaments/tournament_handler.h"

#include <algorithm>
#include <cmath>

#include "core/inventory/item_manager.h"
#include "core/profile/standing.h"
#include "core/time/asyn_date_time.h"
#include "core/time/count_down.h"
#include "core/time/date_time_utils.h"
#include "core/utilities/zel_utils.h"
#include "engine/math/numbers.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"
#include "social/players/player_identity.h"

namespace {

using namespace TournamentStanding;

constexpr std::string_view KEY_MY_RANK = "rank";

/// "mm:ss" as seconds; a text without ":" or with a field that is not a number counts as 0.
int MatchSeconds(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return 0;
    }
    const std::optional<int> minutes = ParseNumber<int>(text.substr(0, colon));
    const std::optional<int> seconds = ParseNumber<int>(text.substr(colon + 1));
    return minutes && seconds ? *minutes * 60 + *seconds : 0;
}

// A league of 0 becomes 1 and the super league's 6 becomes 5, as the claimed flags are looked up
// by this number.
int ClampLeague(int league) {
    return std::clamp(league, static_cast<int>(LeagueType::Fly),
                      static_cast<int>(LeagueType::Dragon));
}

}  // namespace

void TournamentHandler::Feed(const Json& tournament) {
    source = true;
    mTourConfig.reset();
    mTourDetail.reset();
    mTournamentTimeInfos.reset();
    mTopPlayerInfo.clear();
    myRank.clear();
    try {
        const Json* config =
            TourUtil::TryGetDictByDict(tournament, TourConst::NODE_TOURNAMENT_INFO);
        const Json* detail =
            TourUtil::TryGetDictByDict(tournament, TourConst::NODE_TOURNAMENT_DETAIL);
        if (config && detail) {
            mTourConfig = TournamentConfig::Parse(*config);
            mTourDetail = TournamentDetail::Parse(*detail);
            mTournamentTimeInfos = TournamentTimeInfo::ParseList(*mTourConfig);
        }
    } catch (const TourParseError& error) {
        Log::Error("The tournament's configuration cannot be read: {}", error.what());
        // The throw may come after the first parts were stored, and the rest of the class takes a
        // set configuration as usable.
        mTourConfig.reset();
        mTourDetail.reset();
        mTournamentTimeInfos.reset();
    }
    if (tournament.is_object() && tournament.contains(TourConst::NODE_TOURNAMENT_TOP_ALL)) {
        std::vector<TopPlayerInfo> top;
        for (const Json& value : tournament[TourConst::NODE_TOURNAMENT_TOP_ALL]) {
            top.emplace_back().Parse(value);
        }
        // Sorted before the cut, so the 30 that stay are the front of the order; a list of 12
        // keeps its 12.
        top = ListUtils::SortTopAllUser(top);
        top.resize(std::min<std::size_t>(top.size(), TourConst::MAX_TOUR_TOP_ALL_USER));
        mTopPlayerInfo = std::move(top);
        myRank = TourUtil::TryGetDictString(tournament, KEY_MY_RANK);
    }
    // The local record must exist before the list is searched for it, and the ranking needs its id
    // to find the player's own row.
    EnsureLocalRecords(PlayerIdentity::GetOrRandomUserId(), {}, Identity::NAME.Get());
    if (mTourDetail) {
        CheckSetLocalPlayerInfo(mTourDetail->playerInfos);
        RefreshRanking();
    }
    FireEventCountDown();
}

void TournamentHandler::RefreshRanking() {
    if (!mTourDetail || !mAsynPlayerInfo) {
        return;
    }
    // A new ranking replaces the last, so a place that it no longer pays is gone.
    mLocalPlayerRewardInfo.reset();
    UpdateRewardInfo(mTourDetail->playerInfos, mTourDetail->rewards);
    // UpdateRewardInfo sets the local row only for a paid rank, so its presence is what being on
    // top means.
    SavePlayerGetOnTop(LocalReward() != nullptr);
}

void TournamentHandler::Detach() {
    source = false;
    mTourConfig.reset();
    mTourDetail.reset();
    mTournamentTimeInfos.reset();
    mTourTimeInfo.reset();
    mTopPlayerInfo.clear();
}

void TournamentHandler::Init(std::string_view id, std::string_view userId,
                             std::string_view nickname, int league, bool) {
    myLeague = ClampLeague(league);
    EnsureLocalRecords(id, userId, nickname);
    if (mTourDetail) {
        CheckSetLocalPlayerInfo(mTourDetail->playerInfos);
    }
    // The screen waits for a report, so a handler with nothing to run on says that it has ended.
    if (!mTourConfig) {
        RaiseEnded();
        return;
    }
    FireEventCountDown();
}

void TournamentHandler::JoinTournament() {}

void TournamentHandler::UpdateOnlyTournamentDetail() {}

// The result is saved even without a tournament; the callback runs only when there is one to enter
// it in.
void TournamentHandler::SendUserMatchInfo(int wave, std::string_view time, Action callback) {
    if (!mAsynPlayerInfo) {
        // SaveLocalBestWave writes into this record without testing for it.
        EnsureLocalRecords(PlayerIdentity::GetOrRandomUserId(), {}, Identity::NAME.Get());
    }
    SaveLocalBestWave(wave, time);
    if (!mTourConfig || !mTourDetail) {
        return;
    }
    KeepResultInDetail();
    if (callback) {
        callback();
    }
}

void TournamentHandler::KeepResultInDetail() {
    std::vector<PlayerInfo>& players = mTourDetail->playerInfos;
    const auto own = std::ranges::find(players, mAsynPlayerInfo->id, &PlayerInfo::id);
    if (own == players.end()) {
        players.push_back(*mAsynPlayerInfo);
        ++mTourDetail->players;
    } else {
        own->wave = mAsynPlayerInfo->wave;
        own->maTime = mAsynPlayerInfo->maTime;
        own->nickname = mAsynPlayerInfo->nickname;
    }
    // Sorted before ranking, because UpdateRewardInfo takes a player's place in the list as the
    // rank.
    players = ListUtils::SortTopCurrentUser(players);
    RefreshRanking();
}

void TournamentHandler::ReadTopAllTournamentUser(const TopListCallback& callback,
                                                 bool reloadFromServer) {
    if (reloadFromServer || mTopPlayerInfo.empty() || !callback) {
        return;
    }
    callback(mTopPlayerInfo, myRank);
}

int TournamentHandler::RequireGoldOrCrystal() const {
    return mTourConfig ? mTourConfig->req : 0;
}

BonusType TournamentHandler::RewardBonusType() const {
    return ParseEnumBonusType(mTourConfig ? std::string_view(mTourConfig->bonusType) : "");
}

bool TournamentHandler::IsPlayerGetOnTop() const {
    return ON_TOP.GetOr(false);
}

const RewardInfo* TournamentHandler::LocalReward() const {
    return mLocalPlayerRewardInfo ? &*mLocalPlayerRewardInfo : nullptr;
}

// Needs the stored flag and the row in memory, since the flag can be set before a ranking has made
// the row. Ranks start at 1, so -1 cannot be one.
int TournamentHandler::MyTopPosition() const {
    const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr;
    return row ? row->topIndex : -1;
}

int TournamentHandler::MyClaimReward() const {
    const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr;
    return row ? row->rewardGoldOrCrystal : 0;
}

int TournamentHandler::MyClaimScore() const {
    const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr;
    return row ? row->rewardScore : 0;
}

int TournamentHandler::MyClaimRewardChess() const {
    const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr;
    return row ? row->rewardChess : 0;
}

RewardType TournamentHandler::MyClaimRewardChessType() const {
    const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr;
    return row ? row->chessType : RewardType::NormalChess;
}

bool TournamentHandler::IsShowClaimButton() const {
    return !REWARD_CLAIMED[myLeague].GetOr(false) &&
           ItemManager::tournamentLeague == static_cast<int>(ItemManager::activeTourCP) &&
           IsPlayerGetOnTop();
}

// Only the score is paid in here. Currency and chests must be read through the MyClaim methods
// beforehand, because their amounts are 0 once the reset has run.
void TournamentHandler::Claim() {
    if (const RewardInfo* row = IsPlayerGetOnTop() ? LocalReward() : nullptr) {
        // The row points into the reward that the reset clears, so it is used up first.
        const int total = SaveLocalTotalScore(row->rewardScore);
        if (mSynTopUserInfo) {
            mSynTopUserInfo->score = total;
        }
    }
    ResetAllPlayerState();
    // Stored after the reset, which clears it, so that the claim is still known afterwards.
    REWARD_CLAIMED[myLeague].Set(true);
}

int TournamentHandler::GetLocalTotalScare() const {
    return TOTAL_SCORE.GetOr(0);
}

void TournamentHandler::SaveLocalMinBestScore(int score) {
    MIN_BEST_SCORE.Set(score);
}

int TournamentHandler::GetLocalMinBestScore() const {
    return MIN_BEST_SCORE.GetOr(0);
}

void TournamentHandler::UpdateMyInfo(std::string_view name) {
    if (mAsynPlayerInfo) {
        mAsynPlayerInfo->nickname = name;
    }
}

// Stored values and record are cleared together, because SaveLocalBestWave compares the wave with
// the stored one but the time with the record's.
void TournamentHandler::ResetMyWave() {
    REPORTED_WAVE.Set(0);
    REPORTED_TIME.Set("00:00");
    if (mAsynPlayerInfo) {
        mAsynPlayerInfo->wave = 0;
        mAsynPlayerInfo->maTime = "00:00";
    }
}

// Wipes what belongs to one tournament, with the claimed flag cleared for the current league only.
// TOTAL_SCORE and MIN_BEST_SCORE are not touched.
void TournamentHandler::ResetAllPlayerState() {
    BEST_WAVE.Set(0);
    REWARD_CLAIMED[myLeague].Set(false);
    mLocalPlayerRewardInfo.reset();
    SavePlayerGetOnTop(false);
    // Screens are handed a pointer to this vector through UITourInfo, so they see it empty as
    // well.
    rewardInfos.clear();
    ResetMyWave();
}

void TournamentHandler::SavePlayerGetOnTop(bool onTop) {
    ON_TOP.Set(onTop);
}

void TournamentHandler::EnsureLocalRecords(std::string_view id, std::string_view userId,
                                           std::string_view nickname) {
    if (mAsynPlayerInfo && mAsynPlayerInfo->id == id) {
        mAsynPlayerInfo->userId = userId.empty() ? mAsynPlayerInfo->userId : std::string(userId);
        mAsynPlayerInfo->nickname = nickname;
        return;
    }
    // A new id starts from the stored wave and time, and the overall record is then made from this
    // one.
    mAsynPlayerInfo.emplace(std::string(id), std::string(userId), std::string(nickname),
                            GetLocalSaveWave(), GetLocalSaveMatchTime());
    mSynTopUserInfo = ParseLeaderUser(*mAsynPlayerInfo);
}

// With start 10:00, reward 11:00 and end 11:15, the instants 10:00 and 11:00 are OnGoing, anything
// later up to and including 11:15 is OnRewarding, before 10:00 is Coming and after 11:15 is Ended.
EventState TournamentHandler::GetEventState(DateTime now, const TournamentConfig& config,
                                            const TournamentTimeInfo& slot) const {
    DateTime start;
    DateTime reward;
    DateTime end;
    try {
        start = DateTimeUtils::ConvertToFullDateTime(config.date, slot.start);
        reward = DateTimeUtils::ConvertToFullDateTime(config.date, slot.reward);
        end = DateTimeUtils::ConvertToFullDateTime(config.date, slot.end);
    } catch (const std::invalid_argument&) {
        // A date or time that cannot be read makes the slot count as over instead of stopping the
        // search.
        return EventState::Ended;
    }
    // Compared as plain date-times, whatever zone each was read in.
    const std::int64_t at = now.Ticks();
    if (at < start.Ticks()) {
        return EventState::Coming;
    }
    if (at > end.Ticks()) {
        return EventState::Ended;
    }
    if (at <= reward.Ticks()) {
        return EventState::OnGoing;
    }
    return at <= end.Ticks() ? EventState::OnRewarding : EventState::Ended;
}

// Gives a copy of the first slot in list order that is in this state, or nothing when there is
// none or no tournament is loaded.
std::optional<TournamentTimeInfo> TournamentHandler::FindTourByState(EventState state) const {
    if (!mTournamentTimeInfos || !mTourConfig) {
        return std::nullopt;
    }
    const DateTime now = AsynDateTime::Now();
    for (const TournamentTimeInfo& slot : *mTournamentTimeInfos) {
        if (GetEventState(now, *mTourConfig, slot) == state) {
            return slot;
        }
    }
    return std::nullopt;
}

// Picks the slot to follow and acts on its state. It runs after a feed, after Init and whenever a
// clock runs out, so it must hold up when called repeatedly: an ongoing slot already seen does not
// reset the player.
void TournamentHandler::FireEventCountDown() {
    mTourTimeInfo = FindTourByState(EventState::OnGoing);
    const std::string seen = CURRENT_TOUR.Get();
    if (mTourTimeInfo) {
        // A different start means a new tournament: with 10:00 stored and 12:45 found, the old
        // wave and reward are dropped. With nothing stored yet there is no older tournament to
        // clear away.
        if (!seen.empty() && mTourTimeInfo->start != seen) {
            ResetAllPlayerState();
        }
        CURRENT_TOUR.Set(mTourTimeInfo->start);
    } else {
        // A reward period comes before a tournament still to come, and an ended one is the last
        // resort.
        for (const EventState state :
             {EventState::OnRewarding, EventState::Coming, EventState::Ended}) {
            if ((mTourTimeInfo = FindTourByState(state))) {
                break;
            }
        }
        // Also reached when no configuration is loaded.
        if (!mTourTimeInfo) {
            ResetAllPlayerState();
            RaiseEnded();
            return;
        }
    }
    // Worked out afresh, since time may have crossed a boundary after the search.
    switch (GetEventState(AsynDateTime::Now(), *mTourConfig, *mTourTimeInfo)) {
        case EventState::Ended:
            ResetAllPlayerState();
            RaiseEnded();
            return;
        case EventState::Coming:
            ResetAllPlayerState();
            // No second is added here, because the start instant already counts as OnGoing.
            StartClock(onStartEventClock, OnConfigDate(mTourTimeInfo->start),
                       &TournamentHandler::onStartTimeTickEventFire,
                       &TournamentHandler::OnStartEventFire);
            break;
        // Both count down as the coming state does, or their screens could never show a clock
        // nor the battle learn that the reward period has begun. The reward and end times still
        // belong to the states that they close, so each clock runs to the second after.
        case EventState::OnGoing:
            // Ranked before the state is raised below, so listeners find the reward rows filled.
            RefreshRanking();
            StartClock(onRewardEventClock, OnConfigDate(mTourTimeInfo->reward).AddSeconds(1),
                       &TournamentHandler::onRewardTimeTickEventFire,
                       &TournamentHandler::OnRewardEventFire);
            break;
        case EventState::OnRewarding:
            RefreshRanking();
            StartClock(onEndEventClock, OnConfigDate(mTourTimeInfo->end).AddSeconds(1),
                       &TournamentHandler::onEndTimeTickEventFire,
                       &TournamentHandler::OnEndEventFire);
            break;
    }
    FireTournamentStateLoadedEvent();
}

// Throws for a time that cannot be read, but GetEventState calls such a slot Ended, so
// FireEventCountDown does not come here with one.
DateTime TournamentHandler::OnConfigDate(std::string_view time) const {
    return DateTimeUtils::ConvertToFullDateTime(mTourConfig->date, time);
}

void TournamentHandler::StartClock(Ref<CountDownClock>& clock, DateTime target,
                                   void (TournamentHandler::*onTick)(const std::string&),
                                   void (TournamentHandler::*onTimeOut)()) {
    if (!clock) {
        clock = CountDownClock::CreateClockInstance(true);
    }
    clock->StartCountDown(
        target, BoundTo(*this, [this, onTick](const std::string& text) { (this->*onTick)(text); }),
        BoundTo(*this, [this, onTimeOut] { (this->*onTimeOut)(); }));
}

void TournamentHandler::RaiseEnded() {
    if (!OnTournamentStateChange.IsEmpty()) {
        // Ended comes with no info here, so a listener must test the pointer before reading it.
        OnTournamentStateChange.Raise(EventState::Ended, nullptr);
    }
}

void TournamentHandler::FireTournamentStateLoadedEvent() {
    if (OnTournamentStateChange.IsEmpty()) {
        return;
    }
    if (!mTourConfig || !mTourDetail || !mTourTimeInfo) {
        RaiseEnded();
        return;
    }
    const EventState state = GetEventState(AsynDateTime::Now(), *mTourConfig, *mTourTimeInfo);
    // Filled by position, so the order must follow the fields of UITourInfo; the first three are
    // ints and a swap would compile. Being a member, it outlives the call that hands out its
    // address.
    shownInfo = UITourInfo{mTourDetail->players, mTourDetail->rewards, mTourConfig->req,
                           RewardBonusType(),    mTourConfig->level,   mTourDetail->playerInfos,
                           &rewardInfos};
    OnTournamentStateChange.Raise(state, &shownInfo);
}

// Listeners hear of the change first; the new state and its clock follow from FireEventCountDown.
// The reward and end handlers below keep the same order.
void TournamentHandler::OnStartEventFire() {
    if (!OnTournamentEvent.IsEmpty()) {
        OnTournamentEvent.Raise(EventFireState::StartTournament);
    }
    FireEventCountDown();
}

void TournamentHandler::OnRewardEventFire() {
    if (!OnTournamentEvent.IsEmpty()) {
        OnTournamentEvent.Raise(EventFireState::StartReward);
    }
    FireEventCountDown();
}

void TournamentHandler::OnEndEventFire() {
    if (!OnTournamentEvent.IsEmpty()) {
        OnTournamentEvent.Raise(EventFireState::EndTournament);
    }
    FireEventCountDown();
}

void TournamentHandler::onStartTimeTickEventFire(const std::string& text) {
    onStartTimeTickEvent.Raise(text);
}

void TournamentHandler::onRewardTimeTickEventFire(const std::string& text) {
    onRewardTimeTickEvent.Raise(text);
}

void TournamentHandler::onEndTimeTickEventFire(const std::string& text) {
    onEndTimeTickEvent.Raise(text);
}

// Expects the players sorted best first, as index 0 is paid as rank 1. The local row is set only
// if the player is found, so RefreshRanking clears it beforehand.
void TournamentHandler::UpdateRewardInfo(const std::vector<PlayerInfo>& playerInfos,
                                         int totalRewards) {
    rewardInfos.clear();
    const BonusType currency = RewardBonusType();
    if (!mTourConfig) {
        return;
    }
    const TournamentConfig& config = *mTourConfig;
    // A rank is paid only while every table reaches it.
    const std::size_t ranks =
        std::min({playerInfos.size(), config.rewardScore.size(), config.rewardPercentage.size(),
                  config.rewardQuality.size(), config.rewardChessType.size()});
    const auto pool = static_cast<float>(totalRewards);
    // With 8 players and tables of 10, 10, 10 and 5 entries, this runs five times.
    for (std::size_t i = 0; i < ranks; ++i) {
        const float share = pool * (config.rewardPercentage[i] / 100.0f);
        RewardInfo row;
        row.rewardScore = static_cast<int>(config.rewardScore[i]);
        // A pool of 1005 at 10 percent is 100.5, which is listed as 101.
        row.rewardGoldOrCrystal = static_cast<int>(std::ceil(share));
        if (currency == BonusType::Gold) {
            row.rewardGoldOrCrystal = GMath::Round(row.rewardGoldOrCrystal);
        }
        row.rewardChess = std::max(config.rewardQuality[i], 0);
        row.chessType = config.rewardChessType[i];
        rewardInfos.push_back(row);
        if (mAsynPlayerInfo && playerInfos[i].id == mAsynPlayerInfo->id) {
            RewardInfo own = row;
            own.topIndex = static_cast<int>(i) + 1;
            // The player's own amount drops the fraction, so 100.5 is 100 here before any rounding
            // for gold.
            own.rewardGoldOrCrystal = static_cast<int>(share);
            if (currency == BonusType::Gold) {
                own.rewardGoldOrCrystal = GMath::Round(own.rewardGoldOrCrystal);
            }
            own.rewardType = currency;
            mLocalPlayerRewardInfo = own;
        }
    }
}

// The row from the list replaces the local record, wave and time included. Parsed rows carry
// neither userId nor country, so both are saved first and put back.
void TournamentHandler::CheckSetLocalPlayerInfo(const std::vector<PlayerInfo>& players) {
    if (!mAsynPlayerInfo) {
        return;
    }
    for (const PlayerInfo& player : players) {
        if (player.id == mAsynPlayerInfo->id) {
            const std::string userId = mAsynPlayerInfo->userId;
            const std::string country = mAsynPlayerInfo->countryCode;
            mAsynPlayerInfo = player;
            mAsynPlayerInfo->userId = userId;
            mAsynPlayerInfo->countryCode = country;
        }
    }
}

TopPlayerInfo TournamentHandler::ParseLeaderUser(const PlayerInfo& record) const {
    TopPlayerInfo top(record.id, record.nickname, record.userId, record.countryCode);
    top.totalMatchs = 1;
    top.score = GetLocalTotalScare();
    return top;
}

// A higher wave wins whatever its time, and on the same wave the longer time wins. With wave 12 at
// 03:10 kept, 12 at 03:40 changes the time, 13 at 01:00 changes both and 11 changes nothing.
void TournamentHandler::SaveLocalBestWave(int newWave, std::string_view matchTime) {
    const int old = REPORTED_WAVE.GetOr(0);
    if (newWave > old) {
        mAsynPlayerInfo->wave = newWave;
        mAsynPlayerInfo->maTime = matchTime;
        REPORTED_WAVE.Set(newWave);
    } else if (newWave == old && MatchSeconds(matchTime) > MatchSeconds(mAsynPlayerInfo->maTime)) {
        mAsynPlayerInfo->maTime = matchTime;
    }
    // Written whichever branch ran, so the stored time matches the record.
    REPORTED_TIME.Set(mAsynPlayerInfo->maTime);
}

int TournamentHandler::GetLocalSaveWave() const {
    return REPORTED_WAVE.GetOr(0);
}

std::string TournamentHandler::GetLocalSaveMatchTime() const {
    return REPORTED_TIME.Get();
}

int TournamentHandler::SaveLocalTotalScore(int additionalScore) {
    // A stored total at the top of the range stays there rather than wrapping to a negative one.
    const int total = SaturatingAdd(TOTAL_SCORE.GetOr(0), additionalScore);
    TOTAL_SCORE.Set(total);
    return total;
}

// Only the exact text "Gold" gives Gold; any other, "gold" included, gives Crystal.
BonusType TournamentHandler::ParseEnumBonusType(std::string_view text) {
    return text == "Gold" ? BonusType::Gold : BonusType::Crystal;
}
