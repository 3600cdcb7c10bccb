// Keeps the rows of the boss tuning panel from covering each other and the panel. Each row rides
// over its module, and on a crowded boss several modules sit closer than a row is tall: after the
// rows have followed their modules, each one, from the top down, is moved the least it takes to
// clear the panel and the rows above it, downwards while that stays on screen, else upwards.
#pragma once

#include "engine/scene/component.h"

class ZelBossEdit_BossInfo;

class ModuleRowSpreader final : public Component {
public:
    static constexpr float GAP = 6;

    Ref<ZelBossEdit_BossInfo> panel;
    /// The panel's own frame, which rows keep clear of.
    Ref<SceneObject> frame;

    void OnLateFrame() override;
};
