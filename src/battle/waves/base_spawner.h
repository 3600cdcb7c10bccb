// What fills a wave. The level manager finds one on each wave's container and starts it.
#pragma once

#include <optional>

#include "engine/scene/component.h"

class BaseSpawner : public Component {
public:
    virtual void StartSpawn() {}

protected:
    /// The player's league, from 0, in the battles whose waves grow tougher as they go on.
    static std::optional<int> ScalingLeague();
};
