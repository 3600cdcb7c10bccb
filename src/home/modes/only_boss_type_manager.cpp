#include "home/modes/only_boss_type_manager.h"

// PENDING
void OnlyBossTypeManager::UpdateStar() {}
