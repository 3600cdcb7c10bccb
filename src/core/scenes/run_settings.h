// Two components that a scene places to change something for the rest of the run.
#pragma once

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"

/// Makes its object survive scene loads.
class DontDesTroyObject final : public Component {
public:
    void OnFirstFrame() override { Object().KeepAcrossScenes(); }
};

/// Draws at most `frameRate` pictures a second, without waiting for the display.
class ZelFrameRateLimit final : public Component {
public:
    int frameRate = 60;

    void OnEnable() override {
        Device::SetVSyncCount(0);
        Device::SetTargetFrameRate(frameRate);
    }
};
