// The records of a tournament: its states and leagues, the players of its lists, the reward rows
// and what the tournament screens are handed. Their JSON keys are the tournament service's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "social/players/user_base.h"

/// The numbers are kept by screens and battles; keep them.
enum class EventState { Ended = 0, OnGoing = 1, OnRewarding = 2, Coming = 3 };
enum class EventFireState { StartTournament = 0, StartReward = 1, EndTournament = 2 };
/// The same numbers as `CPRange`; the super league has no value here.
enum class LeagueType { Fly = 1, Owl, Hawk, Phoenix, Dragon };
/// The prize currency.
enum class BonusType { Gold = 0, Crystal = 1 };
/// The kind of the extra prize.
enum class RewardType { NormalChess = 0, EpicChess = 1, Crystal = 2 };

/// By league - 1; the sixth is the super league.
inline constexpr std::array<std::string_view, 6> LEAGUE_NAMES = {
    "Fly League", "Owl League", "Hawk League", "Phoenix League", "Dragon League", "Super League"};

namespace TourConst {

inline constexpr int TOUR_CONFIG_START_HOURS = 1;
inline constexpr int TOUR_CONFIG_START_MINUTES = 0;
inline constexpr int TOUR_CONFIG_MAX_DATE = 360;
inline constexpr int TOUR_CONFIG_NUMBER_TOUR_PER_DAY = 10;
inline constexpr int TOUR_CONFIG_TOUR_DURATION = 60;
inline constexpr int TOUR_CONFIG_TOUR_REWARD_DURATION = 15;
inline constexpr int TOUR_CONFIG_NEXT_TOUR_WAIT_DURATION = 105;
inline constexpr int TOUR_CONFIG_REQUIRED_GOLD = 1000;
inline constexpr int TOUR_CONFIG_REQUIRED_CRYSTAL = 2;
inline constexpr std::string_view TOUR_CONFIG_START_CREATE_DATA_DATE = "2017/10/28";
inline constexpr int MAX_TOUR_TOP_USER = 10;
inline constexpr int MAX_TOUR_TOP_ALL_USER = 30;

inline constexpr const char* KEY_SCORE = "score";
inline constexpr const char* KEY_TOTAL_MATCHS = "totalMatchs";
inline constexpr const char* KEY_DATE = "date";
inline constexpr const char* KEY_LEVEL = "level";
inline constexpr const char* KEY_REQUIRE = "req";
inline constexpr const char* KEY_BONUS_TYPE = "bonusType";
inline constexpr const char* KEY_REWARD_PERCENTAGES = "rePercent";
inline constexpr const char* KEY_REWARD_SCORES = "reScore";
inline constexpr const char* KEY_START_TIME = "startTime";
inline constexpr const char* KEY_NUM_TOUR = "numTour";
inline constexpr const char* KEY_PLAY_DURATION = "playDur";
inline constexpr const char* KEY_REWARD_DURATION = "rewardDur";
inline constexpr const char* KEY_WAIT_NEXT_DURATION = "waitDur";
/// The service's tables of chests by rank and of their kinds.
inline constexpr const char* KEY_REWARD_QUALITIES = "reQuality";
inline constexpr const char* KEY_REWARD_CHESS_TYPES = "reChessType";
inline constexpr const char* KEY_TOTAL_PLAYERS = "players";
inline constexpr const char* KEY_TOTAL_REWARDS = "rewards";
inline constexpr const char* KEY_PLAYER_INFOS = "playerInfos";
inline constexpr const char* KEY_ID = "id";
inline constexpr const char* KEY_NICKNAME = "nickname";
inline constexpr const char* KEY_WAVE = "wave";
inline constexpr const char* KEY_MATCH_TIME = "maTime";
inline constexpr const char* NODE_TOURNAMENT_TOP_ALL = "AllTournamentLeaderboard";
inline constexpr const char* NODE_TOURNAMENT_INFO = "TournamentInfo";
inline constexpr const char* NODE_TOURNAMENT_DETAIL = "TournamentDetail";
inline constexpr const char* NODE_PLAYER_INFOS = "PlayerInfo";

}  // namespace TourConst

/// One player's best run in the current tournament.
class PlayerInfo final : public UserBase {
public:
    PlayerInfo() = default;
    /// Carries the local player's country, whoever the record is for.
    PlayerInfo(std::string id, std::string userId, std::string nickname, int wave,
               std::string maTime);

    std::string id;
    /// The social login's id, for the picture; never written out.
    std::string userId;
    std::string nickname;
    int wave = 0;
    /// "mm:ss".
    std::string maTime;
    std::string countryCode;

    /// The higher wave first. Throws std::invalid_argument for a record of another kind.
    int CompareTo(const UserBase* other) const override;
    void Parse(const Json& dictionary) override;
    Json ToDictionary() const override;
};

/// One player of the overall list, by total tournament score.
class TopPlayerInfo final : public UserBase {
public:
    TopPlayerInfo() = default;
    TopPlayerInfo(std::string id, std::string nickname, std::string userId,
                  std::string countryCode);

    std::string id;
    std::string userId;
    std::string nickname;
    int score = 0;
    int totalMatchs = 1;
    std::string countryCode;

    int CompareTo(const UserBase* other) const override;
    void Parse(const Json& dictionary) override;
    Json ToDictionary() const override;
};

/// What a rank is paid, or what the local player has won.
struct RewardInfo {
    /// From 1; the local player's row only.
    int topIndex = 0;
    int rewardGoldOrCrystal = 0;
    int rewardScore = 0;
    /// The local player's row only.
    BonusType rewardType = BonusType::Gold;
    RewardType chessType = RewardType::NormalChess;
    /// Chests, or crystals when `chessType` is Crystal.
    int rewardChess = 0;
};

/// What the tournament screens are shown with.
struct UITourInfo {
    int totalUsers = 0;
    int totalRewards = 0;
    /// The entry fee.
    int requiredQuality = 0;
    BonusType bonusType = BonusType::Crystal;
    std::vector<std::uint8_t> levelDatas;
    std::vector<PlayerInfo> players;
    /// The handler's own rows, not a copy.
    const std::vector<RewardInfo>* playerRewardInfos = nullptr;
};
