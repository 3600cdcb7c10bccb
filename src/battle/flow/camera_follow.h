// The battle's camera. It stands still, but shakes when a boss dies or a bomb goes off.
#pragma once

#include "engine/scene/component.h"

class CameraFollow : public Component {
public:
    /// Also makes the ship briefly untouchable.
    void ShakeCamera();
    /// Wipes the whole profile. No control is bound to it.
    static void ResetAllData();

    void OnFirstFrame() override;
};
