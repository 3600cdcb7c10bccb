/*
 * Stores the campaign level and holds the achievement counter one below it.
 */
#include "core/profile/progress.h"

#include "engine/math/numbers.h"
#include "rewards/achievements/achiverment_manager.h"

void Progress::SetLevel(int level) {
    LEVEL.Set(level);
    AchivermentManager::levelPassCampaignMode = SaturatingAdd(level, -1);
}
