// Follows the cycle of tournaments: which slot of the day's configuration is running, when the next
// change comes, and what the local player has reached and won. It lives for the whole run.
//
// The tournament service hands it a configuration and a detail (`Feed`); without them every
// question is answered with an ended tournament. The screens listen to `OnTournamentStateChange`,
// a tournament battle to `OnTournamentEvent`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton.h"
#include "engine/platform/date_time.h"
#include "engine/platform/json_fwd.h"
#include "social/tournaments/tour_config.h"
#include "social/tournaments/tour_records.h"

class CountDownClock;

class TournamentHandler final : public TSingleton<TournamentHandler> {
public:
    using TopListCallback = std::function<void(const std::vector<TopPlayerInfo>&, std::string)>;

    Signal<EventFireState> OnTournamentEvent;
    /// The info is null with Ended.
    Signal<EventState, const UITourInfo*> OnTournamentStateChange;
    /// Each carries the time left, as "hh:mm:ss".
    Signal<std::string> onStartTimeTickEvent;
    Signal<std::string> onRewardTimeTickEvent;
    Signal<std::string> onEndTimeTickEvent;

    /// Set once the last tournament battle's result has been handed over.
    bool checkUpdate = false;
    /// The league whose claim the handler keeps.
    int myLeague = static_cast<int>(LeagueType::Fly);

    /// What the tournament service answers: "TournamentInfo" (the configuration with its reward
    /// tables), "TournamentDetail", and optionally "AllTournamentLeaderboard" with "rank". A
    /// configuration that cannot be read is dropped whole, which ends the tournament. Runs the
    /// cycle step.
    void Feed(const Json& source);
    /// Forgets what `Feed` gave.
    void Detach();
    bool HasSource() const { return source; }

    void Init(std::string_view id, std::string_view userId, std::string_view nickname, int league,
              bool createDatabase);
    void JoinTournament();
    void UpdateOnlyTournamentDetail();
    /// `time` is "mm:ss". The callback runs once the result has been taken.
    void SendUserMatchInfo(int wave, std::string_view time, Action callback = {});
    /// Calls back only when the list is held and no reload is asked for.
    void ReadTopAllTournamentUser(const TopListCallback& callback, bool reloadFromServer);

    const std::optional<PlayerInfo>& AsynUserInfo() const { return mAsynPlayerInfo; }
    const std::optional<TopPlayerInfo>& SynTopUserInfo() const { return mSynTopUserInfo; }
    /// The entry fee, which is also the price of a revive; 0 without a configuration.
    int RequireGoldOrCrystal() const;
    BonusType RewardBonusType() const;

    bool IsPlayerGetOnTop() const;
    int MyTopPosition() const;
    int MyClaimReward() const;
    int MyClaimScore() const;
    int MyClaimRewardChess() const;
    RewardType MyClaimRewardChessType() const;
    bool IsShowClaimButton() const;
    /// Records that the local player's reward is claimed; the screen pays it.
    void Claim();

    int GetLocalTotalScare() const;
    void SaveLocalMinBestScore(int score);
    int GetLocalMinBestScore() const;
    void UpdateMyInfo(std::string_view name);
    void ResetMyWave();

    /// The cycle step: chooses the slot, resets what a new tournament clears, starts the clock
    /// toward the next change and reports the state.
    void FireEventCountDown();
    EventState GetEventState(DateTime now, const TournamentConfig& config,
                             const TournamentTimeInfo& slot) const;
    std::optional<TournamentTimeInfo> FindTourByState(EventState state) const;
    const std::optional<TournamentTimeInfo>& CurrentSlot() const { return mTourTimeInfo; }
    const std::optional<std::vector<TournamentTimeInfo>>& Slots() const {
        return mTournamentTimeInfos;
    }
    const std::vector<RewardInfo>& RewardInfos() const { return rewardInfos; }
    const std::optional<TournamentDetail>& Detail() const { return mTourDetail; }

    /// The reward rows by rank, and the local player's when ranked.
    void UpdateRewardInfo(const std::vector<PlayerInfo>& playerInfos, int totalRewards);
    void CheckSetLocalPlayerInfo(const std::vector<PlayerInfo>& players);
    TopPlayerInfo ParseLeaderUser(const PlayerInfo& record) const;
    void SaveLocalBestWave(int newWave, std::string_view matchTime);
    int GetLocalSaveWave() const;
    std::string GetLocalSaveMatchTime() const;
    int SaveLocalTotalScore(int additionalScore);
    static BonusType ParseEnumBonusType(std::string_view text);

private:
    void FireTournamentStateLoadedEvent();
    void RaiseEnded();
    void StartClock(Ref<CountDownClock>& clock, DateTime target,
                    void (TournamentHandler::*onTick)(const std::string&),
                    void (TournamentHandler::*onTimeOut)());
    DateTime OnConfigDate(std::string_view time) const;
    void OnStartEventFire();
    void OnRewardEventFire();
    void OnEndEventFire();
    void onStartTimeTickEventFire(const std::string& text);
    void onRewardTimeTickEventFire(const std::string& text);
    void onEndTimeTickEventFire(const std::string& text);
    void ResetAllPlayerState();
    void SavePlayerGetOnTop(bool onTop);
    void EnsureLocalRecords(std::string_view id, std::string_view userId,
                            std::string_view nickname);
    void KeepResultInDetail();
    /// The reward rows of the detail's ranking, and whether they pay the local player.
    void RefreshRanking();
    const RewardInfo* LocalReward() const;

    bool source = false;
    Ref<CountDownClock> onStartEventClock;
    Ref<CountDownClock> onRewardEventClock;
    Ref<CountDownClock> onEndEventClock;

    std::optional<PlayerInfo> mAsynPlayerInfo;
    std::optional<TopPlayerInfo> mSynTopUserInfo;
    std::optional<TournamentConfig> mTourConfig;
    std::optional<TournamentDetail> mTourDetail;
    std::optional<std::vector<TournamentTimeInfo>> mTournamentTimeInfos;
    std::optional<TournamentTimeInfo> mTourTimeInfo;
    std::optional<RewardInfo> mLocalPlayerRewardInfo;
    std::vector<RewardInfo> rewardInfos;
    std::vector<TopPlayerInfo> mTopPlayerInfo;
    std::string myRank;
    /// Kept so that a screen's info stays valid until the next report.
    UITourInfo shownInfo;
};
