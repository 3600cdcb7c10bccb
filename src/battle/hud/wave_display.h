// The title that announces each wave, and the note shown while waves are loading.
#pragma once

#include "engine/scene/component.h"

class WaveDisplay : public Component {
public:
    /// Absent outside a battle.
    static Ref<WaveDisplay> Instance();

    /// An endless run's title has no total.
    void ShowWave(bool endless, int waveIndex, int waveLength);
    void ShowLoading();
    void HideLoading();
};
