// What chat keeps in the profile.
#pragma once

#include "core/profile/stored.h"

namespace ChatKeys {

/// This installation's own chat id, drawn at the first connection and kept for good.
inline constexpr StoredText CHAT_ID{"chatId"};
/// The name typed on the chat's name screen; nothing else reads it.
inline constexpr StoredText CHAT_USERNAME{"chatUsername"};
/// 1 while the chat panel sits on the clan screen.
inline constexpr StoredFlag ON_CLAN_SCREEN{"showClanTab"};
/// Whether emotions and moods show in a match.
inline constexpr StoredFlag SHOW_IN_MATCH{"chatSetting", true};

}  // namespace ChatKeys

// The player's clan, as the clan screens store it: its name, and its number padded with X to a
// chat id. Chat only reads them.
namespace ClanMembership {

inline constexpr StoredText NAME{"ClanName"};
inline constexpr StoredText CHAT_ID{"clanId"};

}  // namespace ClanMembership
