/*
 * Empty hooks: adding or removing an impact records nothing, and the limit check answers false for
 * every type.
 */
#include "enemies/effects/zel_effect_manager.h"

void ZelEffectManager::Init() {}
bool ZelEffectManager::isMaxImpactCount(ImpactType) {
    return false;
}
void ZelEffectManager::AddImpact(ImpactType) {}
void ZelEffectManager::RemoveImpact(ImpactType) {}
