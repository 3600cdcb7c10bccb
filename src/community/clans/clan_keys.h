// The profile keys that the clans keep. The name of the player's clan and its pictures are also
// read by the chat and by the player's own leaderboard row; "clanId" names the chat channel.
#pragma once

#include "core/profile/shared_key_names.h"
#include "core/profile/stored.h"

namespace ClanKeys {

/// 1 chooses the clan server's test host, also when the key is missing; the setup screen writes it.
inline constexpr StoredInt SERVER_TEST{"ServerTest", 1};
inline constexpr StoredText CLAN_NAME{"ClanName"};
/// The clan's number padded with "X" to ten characters.
inline constexpr StoredText CLAN_ID{"clanId"};
inline constexpr StoredInt CLAN_AVATAR{"ClanAvatar"};
inline constexpr StoredInt CLAN_AVATAR_VIP{"ClanAvatarVip"};
/// The help has played once for a player without a clan.
inline constexpr StoredFlag FIRST_TIME_OPEN{"FirstTimeOpenClan"};
inline constexpr StoredFlag FIRST_PLAY{SharedKeyNames::FIRST_PLAY_CLAN};

/// Forgets the player's clan: after a leave or a delete.
void ForgetClan();

}  // namespace ClanKeys
