// The cache of the match leaderboards, and the player's own leaderboard id. The boards have no
// source yet, so reading and writing them answers nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/singletons/singleton.h"
#include "pvp/ranking/pvp_rank_user.h"

class VynPvPLeaderBoard final : public TSingleton<VynPvPLeaderBoard> {
public:
    using OnReceivedLeaderBoardUserEvent =
        std::function<void(const std::vector<PvPRankUser>& topUsers, int minBestValue)>;
    using OnReceivedUserInfoEvent = std::function<void(const PvPRankUser& user)>;

    static constexpr int MAX_GLOBAL_PVP_TOP_USER = 50;
    static constexpr int MAX_TOUR_TOP_BADGE_USER = 50;
    static constexpr int SEND_DURATION_IN_DAY = 1;
    static constexpr std::string_view NODE_PVP_LEADERBOARD = "PvPLeaderboard_V8";
    static constexpr std::string_view NODE_PVP_GLOBAL_LEADERBOARD = "PvPGlobalLeaderboard";
    static constexpr std::string_view NODE_PVP_GLOBAL_LEADERBOARD_SORTED = "PvPGlobalLeaderboard";
    static constexpr std::string_view NODE_PVP_COPPER_LEADERBOARD = "PvPCopperLeaderboard";
    static constexpr std::string_view NODE_PVP_SILVER_LEADERBOARD = "PvPSilverLeaderboard";
    static constexpr std::string_view NODE_PVP_GOLD_LEADERBOARD = "PvPGoldLeaderboard";
    static constexpr std::string_view NODE_PVP_PLATIUM_LEADERBOARD = "PvPPlatiumLeaderboard";
    static constexpr std::string_view NODE_PVP_DIAMOND_LEADERBOARD = "PvPDiamondLeaderboard";
    static constexpr std::string_view KEY_ID = "id";
    static constexpr std::string_view KEY_NICKNAME = "nickname";
    static constexpr std::string_view KEY_USERID = "userId";
    static constexpr std::string_view KEY_BADGE = "badge";
    static constexpr std::string_view KEY_STARS = "stars";
    static constexpr std::string_view KEY_PVP_POINT = "pvpPoint";
    static constexpr std::string_view KEY_RANK = "rank";

    /// The stored id, made and stored when there is none yet.
    static void GetOrRandomUserId(std::string& id);

    // The boards have no source: these answer nothing.
    void ReadPvPLeaderboard(const PvPRankUser& pvpRankUser, bool globalTable, bool reloadFromServer,
                            const OnReceivedLeaderBoardUserEvent& callback);
    void ReadOwnerInfo(const PvPRankUser& user, bool globalTable,
                       const OnReceivedUserInfoEvent& callback);
    void AddOrUpdatePvPLeaderBoard(const PvPRankUser& user, bool globalTable,
                                   const OnReceivedLeaderBoardUserEvent& callback);

    /// A record as the boards keep it; what is missing or unreadable reads as empty or 0.
    static PvPRankUser ParseRankUser(const nlohmann::json& record);
    /// One record for each value of the dictionary, in its order; its keys are not read.
    static std::vector<PvPRankUser> ParsePvPRankUserList(const nlohmann::json& records);
    static nlohmann::json ToDictionaryPvPRankUser(const PvPRankUser& user);

    std::vector<PvPRankUser>& GetLeaderboardRankUser(bool globalTable, PvPBadge badge);
    void SaveLocalLeaderboardUsers(bool globalTable, PvPBadge badge,
                                   std::vector<PvPRankUser> userLists);
    void GetMinTopPvPPoint(bool globalTable, PvPBadge badge, int& currentMinTopPvpPoint) const;
    void SaveLocalLeaderboardMinScore(bool globalTable, PvPBadge badge, int minPoint);
    static bool MinDayUtilNextPrompPassed(PvPBadge, bool) { return true; }
    static std::string LeaderBoardPrefKey(PvPBadge badge, bool global);

private:
    /// The list and the lowest points on it, of the global board or of one badge's.
    struct Board {
        std::vector<PvPRankUser> users;
        int minTopPvpPoint = 0;
    };
    Board* BoardOf(bool globalTable, PvPBadge badge);

    Board mPvPGlobalRankUsers;
    Board mPvPCopperRankUsers;
    Board mPvPSilverRankUsers;
    Board mPvPGoldRankUsers;
    Board mPvPPlatiumRankUsers;
    Board mPvPDiamondRankUsers;
};
