#include "rewards/achievements/achiverment_manager.h"

// PENDING
void AchivermentManager::UpdateData() {}

// PENDING
void AchivermentManager::LoadData() {}

// PENDING
void AchivermentManager::UpdateCampaignStar() {}

// PENDING
void AchivermentManager::UpdateOwnSkin() {}

// PENDING
void AchivermentManager::UpdateOwnDrone() {}
