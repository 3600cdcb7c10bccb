// Counts the steps that pass in each half second of the machine's own clock, and shows the rate.
#pragma once

#include "engine/scene/component.h"

class Text;

class FrameRateMeter final : public Component {
public:
    static constexpr double PERIOD_SECONDS = 0.5;

    Ref<Text> label;

    void OnEnable() override;
    void OnFrame() override;

private:
    double periodStart = 0;
    int steps = 0;
};
