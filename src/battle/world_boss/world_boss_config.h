// The world boss that all players fight together, and one player's share in the fight, as the
// cloud database describes them.
#pragma once

#include <cstdint>
#include <string>

struct WorldBossConfig {
    int id = 0;
    std::int64_t beginTime = 0;
    std::int64_t endTime = 0;
    /// 0 is the first boss, anything else the second.
    int bossType = 0;
    std::int64_t startHp = 0;
    std::int64_t currHp = 0;
    bool dead = false;
    int userCount = 0;
    std::string description;
    /// A `UserLucky` as JSON; empty when there is none.
    std::string luckyUser;
};

/// A leaderboard row, or the result of one turn.
struct WorldBossUser {
    std::string id;
    std::string name;
    int bossId = 0;
    std::int64_t damage = 0;
    std::int64_t totalDamage = 0;
};
