// The timed event and its leaderboard, as the cloud database describes them.
#pragma once

#include <cstdint>
#include <string>

struct EventInfo {
    int id = 0;
    /// Milliseconds since 1970, UTC.
    std::int64_t beginTime = 0;
    std::int64_t endTime = 0;
    bool enable = false;
};

/// One row of the event's leaderboard.
struct EventGame {
    int a = 0;      ///< Rank.
    std::string b;  ///< Display name.
    std::string c;  ///< User id.
    int d = 0;      ///< Event level.
    int e = 0;      ///< Event coins.
};
