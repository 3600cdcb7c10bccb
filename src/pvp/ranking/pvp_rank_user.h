// One record of the match leaderboards, and the badge and stars of a rank level.
#pragma once

#include <string>
#include <string_view>

enum class PvPBadge { None = 0, Bronze, Silver, Gold, Platinum, Diamond };

struct PvPBadgeInfo {
    PvPBadge badge = PvPBadge::Bronze;
    int stars = 0;
    /// 1 to 5.
    int mBadge = 1;

    PvPBadgeInfo() = default;
    PvPBadgeInfo(int badgeNumber, int starCount);

    static PvPBadgeInfo Parse(int pvpLevel);
    /// 1 to 5 are the badges; anything else is bronze.
    static PvPBadge ToPvPBadgeEnum(int badge);
    /// By the boards' names, where bronze is "Copper"; anything else is bronze.
    static PvPBadge ToPvPBadgeEnum(std::string_view badge);
};

struct PvPRankUser {
    std::string id;
    std::string nickname;
    std::string userId;
    int pvpPoint = 0;
    int stars = 0;
    int rank = 0;
    PvPBadge badge = PvPBadge::Bronze;
};
