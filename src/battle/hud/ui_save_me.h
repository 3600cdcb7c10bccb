// The offer of a revive after a death. It shows one way to pay: free, by video, crystals or gold.
#pragma once

#include "engine/scene/component.h"

class UISaveMe : public Component {
public:
    static inline Ref<UISaveMe> instance;

    /// Declines the offer and goes on to the result.
    void ClickSkip();
    void StopCountDown();
    void ResumeCountDown();
};
