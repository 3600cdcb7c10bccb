#include "community/clans/clan_home_manager.h"

void ClanHomeManager::BackAction() {}
