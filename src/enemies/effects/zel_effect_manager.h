// The place that would ration impact effects when too many are on screen. It sets no limit, so no
// effect is ever refused.
#pragma once

#include "engine/scene/component.h"
#include "player/bullets/impact_type.h"

class ZelEffectManager {
public:
    static void Init();
    static bool isMaxImpactCount(ImpactType type);
    static void AddImpact(ImpactType type);
    static void RemoveImpact(ImpactType type);
};

/// Reports its effect to the manager for as long as it is on.
class ZelImpactEffect final : public Component {
public:
    ImpactType iType = ImpactType::BulletImpact;

    void OnEnable() override { ZelEffectManager::AddImpact(iType); }
    void OnDisable() override { ZelEffectManager::RemoveImpact(iType); }
};
