// A test screen of the match leaderboard: one button opens the ranking screen, the other makes up a
// leaderboard record, which is shown and added to no list.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "pvp/ranking/pvp_rank_user.h"

class Text;

class TestPVPRanking final : public Component {
public:
    static constexpr std::string_view RANKING_SCENE = "PvPRanking";
    static constexpr std::string_view ID_PREFIX = "DJSndfh";
    static constexpr std::string_view NICKNAME_PREFIX = "Tester";
    /// Numbers after the prefixes are drawn below this.
    static constexpr int NUMBER_TOP = 100000;
    static constexpr int LEAST_POINTS = 10;
    static constexpr int MOST_POINTS = 999;
    static constexpr int MOST_STARS = 3;

    PvPRankUser pvpRankUser;
    /// Where the record made last is shown; may be absent.
    Ref<Text> txtUser;

    void ClickPVPRanking();
    void ClickAddUser();
};
