// The place that would ration impact effects when too many are on screen. It sets no limit, so no
// effect is ever refused.
#pragma once

#include "player/bullets/impact_type.h"

class ZelEffectManager {
public:
    static void Init();
    static bool isMaxImpactCount(ImpactType type);
    static void AddImpact(ImpactType type);
    static void RemoveImpact(ImpactType type);
};
