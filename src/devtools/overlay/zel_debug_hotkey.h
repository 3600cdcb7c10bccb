// The developer's overlay on a battle.
// TODO(devtools): the overlay. Until then no scene has one, and `instance` is always absent.
#pragma once

#include "engine/scene/component.h"

class Text;

class ZelDebugHotkey : public Component {
public:
    static inline Ref<ZelDebugHotkey> instance;

    /// Counts the deaths that the no-death switch has spared the ship.
    Ref<Text> txtDeaths;
    /// Gets a line for each fault in a boss's set-up.
    Ref<Text> txtError;
};
