// The clock that all bullet patterns run on. The battle pauses it at a death, so that the bullets
// hang still during the revive offer.
#pragma once

#include "core/singletons/singleton.h"

class VornTimer final : public SingletonGame<VornTimer> {
public:
    /// 0 while paused.
    float DeltaTime() const;
    float FrameCount() const;
    void Pause();
    void Resume();
};
