// Stands in a test scene and, once created, moves on to the scene "Buffer", so that the scene's
// developer's overlay is carried over to it.
#pragma once

#include "engine/scene/component.h"

class ZelBossTest final : public Component {
public:
    void OnCreate() override;
};
