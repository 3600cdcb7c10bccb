/*
 * Clears the player's clan from the shared game state and from the profile, while the server
 * choice and the help flags stay stored.
 */
#include "community/clans/clan_keys.h"

#include "community/clans/clan_info.h"
#include "core/state/game_state.h"

namespace ClanKeys {

void ForgetClan() {
    GAMESTATE::clanInfo = {};
    GAMESTATE::memberInfo = {};
    GAMESTATE::idLeader.clear();
    GAMESTATE::nameLeader.clear();
    GAMESTATE::rankClan.clear();
    GAMESTATE::expandCost = 0;
    CLAN_NAME.Delete();
    CLAN_ID.Delete();
    CLAN_AVATAR.Delete();
    CLAN_AVATAR_VIP.Delete();
}

}  // namespace ClanKeys
