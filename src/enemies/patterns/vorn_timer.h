// The clock that all bullet patterns run on. The battle pauses it at a death, so that the bullets
// hang still during the revive offer.
#pragma once

#include "enemies/patterns/vorn_singleton.h"
#include "engine/scene/time.h"

class VornTimer final : public VornSingleton<VornTimer> {
public:
    /// 0 while paused.
    float DeltaTime() const { return _Pausing ? 0 : Time::Delta(); }
    float FrameCount() const { return _FrameCount; }
    void Pause() { _Pausing = true; }
    void Resume() { _Pausing = false; }

    void OnFrame() override {
        if (!_Pausing) {
            ++_FrameCount;
        }
    }

private:
    float _FrameCount = 0;
    bool _Pausing = false;
};
