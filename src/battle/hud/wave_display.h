// The title that announces each wave, and the note shown while waves are loading.
#pragma once

#include "engine/scene/component.h"

class Text;

class WaveDisplay final : public Component {
public:
    static constexpr float TITLE_SECONDS = 2;

    /// Absent outside a battle.
    static Ref<WaveDisplay> Instance() { return mInstance; }

    Ref<SceneObject> titleWave;
    Ref<Text> roundText;
    Ref<Text> waveText;
    Ref<Text> loadStatusText;

    /// An endless run's title has no total.
    void ShowWave(bool endless, int waveIndex, int waveLength);
    void ShowLoading();
    void HideLoading();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static inline Ref<WaveDisplay> mInstance;
};
