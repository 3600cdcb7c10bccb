// Components that set modules' health from outside: one brings a module back in play, and two
// keep a boss's total and its shares in step while it is being tuned.
#pragma once

#include "engine/scene/component.h"

class ZelBaseModule;
class ZelBossController;

/// Sets a module's health when switched on, which brings a dead one back to life.
class ZelSetHealthOnEnable final : public Component {
public:
    /// A share of its maximum.
    float targetHealthPerc = 1;
    /// Its object's own when absent.
    Ref<ZelBaseModule> module;
    /// The module stops burning, and does not burn again.
    bool removeBurning = false;

    void OnEnable() override;
};

/// Shares the boss's present health out among its modules.
class ZelSetBossHealthDistr final : public Component {
public:
    /// Its object's own when absent.
    Ref<ZelBossController> boss;

    void Apply();
};

/// Works the shares and the boss's total out from its modules' health.
class ZelSetBossHealthShare final : public Component {
public:
    /// Its object's own when absent.
    Ref<ZelBossController> boss;

    void Apply();
};
