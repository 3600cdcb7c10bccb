/*
 * Splits a rank level into a badge and its stars, three levels to a badge, and maps badge numbers
 * and names to the enum. Input that matches no badge becomes bronze.
 */
#include "pvp/ranking/pvp_rank_user.h"

#include <array>
#include <utility>

PvPBadgeInfo::PvPBadgeInfo(int badgeNumber, int starCount)
    : badge(ToPvPBadgeEnum(badgeNumber)), stars(starCount), mBadge(badgeNumber) {}

PvPBadgeInfo PvPBadgeInfo::Parse(int pvpLevel) {
    // Truncating division: level 0 is a bronze badge with no star.
    const int band = (pvpLevel - 1) / 3;
    // Level 7 gives 6 / 3 + 1 = 3, gold, with 6 % 3 + 1 = 1 star; level 15 gives badge 5, diamond,
    // with 3 stars.
    return {band + 1, (pvpLevel - 1) % 3 + 1};
}

PvPBadge PvPBadgeInfo::ToPvPBadgeEnum(int badge) {
    return badge >= 1 && badge <= 5 ? static_cast<PvPBadge>(badge) : PvPBadge::Bronze;
}

PvPBadge PvPBadgeInfo::ToPvPBadgeEnum(std::string_view badge) {
    constexpr std::array<std::pair<std::string_view, PvPBadge>, 4> NAMES{{
        {"Silver", PvPBadge::Silver},
        {"Gold", PvPBadge::Gold},
        {"Platinum", PvPBadge::Platinum},
        {"Diamond", PvPBadge::Diamond},
    }};
    for (const auto& [name, value] : NAMES) {
        if (name == badge) {
            return value;
        }
    }
    return PvPBadge::Bronze;
}
