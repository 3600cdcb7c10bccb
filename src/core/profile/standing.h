// Who the player is to other players, and how they have fared against them in matches and
// tournaments.
#pragma once

#include "core/profile/stored.h"

namespace Identity {

inline constexpr StoredText NAME{"NameUser", "NoName"};
inline constexpr StoredText ID{"currentID"};
inline constexpr StoredText FRIENDS{"FriendListB"};
inline constexpr StoredText COUNTRY_LOOKUP_URL{"countryIpUrl"};
/// Lower case; "unknown" when the lookup answered without one.
inline constexpr StoredText COUNTRY_CODE{"countryCode"};
/// The 10-character id of the ranking lists and tournaments.
inline constexpr StoredText RANKING_ID{"id"};
/// The tournament screen's name for a player who has not chosen one.
inline constexpr StoredText NICKNAME{"nickname"};
inline constexpr StoredFlag LOGIN_GOLD_PAID{"FirstLoginFB"};
/// By tier, 1 to 4.
inline constexpr StoredFamily<StoredFlag> INVITE_REWARD_CLAIMED{"GoldInvite"};

}  // namespace Identity

namespace PvPStanding {

inline constexpr StoredInt RANK_POINTS{"RankPoint"};
/// By the number of players in the match, 2 or 4.
inline constexpr StoredFamily<StoredInt> WINS{"WinMulti"};
inline constexpr StoredFamily<StoredInt> LOSSES{"LoseMulti"};
/// From the time when all matches were counted together.
inline constexpr StoredInt UNSIZED_WINS{"WinMulti"};
inline constexpr StoredInt UNSIZED_LOSSES{"LoseMulti"};
/// By rank, 1 to 15.
inline constexpr StoredFamily<StoredFlag> RANK_REWARD_CLAIMED{"RewardPVPRank"};

}  // namespace PvPStanding

namespace TournamentStanding {

inline constexpr StoredInt BEST_WAVE_EVER{"HighWaveTournament"};
inline constexpr StoredInt BEST_WAVE{"HighWaveCurrentTournament"};
inline constexpr StoredInt REPORTED_WAVE{"wave"};
/// "mm:ss" of the reported wave.
inline constexpr StoredText REPORTED_TIME{"matchTime", "00:00"};
/// The start of the last running slot seen.
inline constexpr StoredText CURRENT_TOUR{"currentTourId"};
inline constexpr StoredInt TOTAL_SCORE{"ttscore"};
inline constexpr StoredInt MIN_BEST_SCORE{"mbscore"};
inline constexpr StoredFlag ON_TOP{"playerOnTop"};
/// By league, 1 to 5.
inline constexpr StoredFamily<StoredFlag> REWARD_CLAIMED{"claim"};

}  // namespace TournamentStanding
