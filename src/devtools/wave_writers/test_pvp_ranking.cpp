/*
 * Makes up a random leaderboard record, keeps it in the component and prints it if there is a
 * label; a second button opens the ranking scene.
 */
#include "devtools/wave_writers/test_pvp_ranking.h"

#include <fmt/format.h>

#include <array>

#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"

namespace {

// Indexed by the number of the badge, so the order has to follow PvPBadge.
constexpr std::array<std::string_view, 6> BADGE_NAMES{"None", "Bronze",   "Silver",
                                                      "Gold", "Platinum", "Diamond"};

}  // namespace

void TestPVPRanking::ClickPVPRanking() {
    Scenes::Load(RANKING_SCENE);
}

void TestPVPRanking::ClickAddUser() {
    PvPRankUser user;
    user.id = fmt::format("{}{}", ID_PREFIX, Random::Int(0, NUMBER_TOP));
    user.nickname = fmt::format("{}{}", NICKNAME_PREFIX, Random::Int(0, NUMBER_TOP));
    // The upper bound is exclusive, hence the + 1: points run from 10 to 999, and stars below from
    // 1 to 3.
    user.pvpPoint = Random::Int(LEAST_POINTS, MOST_POINTS + 1);
    user.stars = Random::Int(1, MOST_STARS + 1);
    user.badge = static_cast<PvPBadge>(Random::Int(0, static_cast<int>(BADGE_NAMES.size())));
    pvpRankUser = user;
    if (txtUser) {
        txtUser->SetText(fmt::format("{}\n{}\n{} points, {} stars, {}", user.id, user.nickname,
                                     user.pvpPoint, user.stars,
                                     BADGE_NAMES[static_cast<int>(user.badge)]));
    }
}
