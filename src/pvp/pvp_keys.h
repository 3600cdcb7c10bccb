// The profile keys that matches, ranks and the arena own.
#pragma once

#include "core/profile/stored.h"

namespace PvPKeys {

/// 1 while the coming match is a replay, which earns no rank points.
inline constexpr StoredFlag REPLAY{"replay"};
/// The first opponents met, as JSON.
inline constexpr StoredText LAST_OPPONENT{"lastOpponent"};
/// A one-against-one bet has passed its checks once.
inline constexpr StoredFlag PVP1_PLAYED{"PvP1Played"};
/// The leaderboard id, made on first use.
inline constexpr StoredText LOCAL_ID{"id"};
inline constexpr StoredDate LAST_USER_SYNC{"pvpSyncUser"};
/// The opponent's chat identity, for a conversation after the match.
inline constexpr StoredText OPPONENT_CHAT_ID{"OptId"};

// The arena run.
inline constexpr StoredFlag ARENA_JOINED{"JoinArena"};

}  // namespace PvPKeys
