// What fills a wave. The level manager finds one on each wave's container and starts it.
#pragma once

#include "engine/scene/component.h"

class BaseSpawner : public Component {
public:
    virtual void StartSpawn() {}
};
