// The battle's camera. It stands still, but shakes when a boss dies or a bomb goes off.
#pragma once

#include "engine/scene/component.h"

class CameraFollow : public Component {
public:
    /// Also makes the ship briefly untouchable.
    void ShakeCamera();
};
