// The cache of the match leaderboards, and the player's own leaderboard id. The boards have no
// source yet, so reading and writing them answers nothing.
#pragma once

#include <string>

#include "core/singletons/singleton.h"

class VynPvPLeaderBoard final : public TSingleton<VynPvPLeaderBoard> {
public:
    static constexpr int MAX_GLOBAL_PVP_TOP_USER = 50;
    static constexpr int MAX_TOUR_TOP_BADGE_USER = 50;

    /// The stored id, made and stored when there is none yet.
    static void GetOrRandomUserId(std::string& id);
};
