/*
 * Shows the wave title for a short time and switches the loading note on and off. One static
 * reference leads to the newest display, and showing the loading note takes the title away.
 */
#include "battle/hud/wave_display.h"

#include <fmt/format.h>

#include "core/localization/tr.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

void WaveDisplay::OnCreate() {
    if (mInstance) {
        mInstance->Object().Destroy();
    }
    // Replaced after the old display is told to go, so the newest one wins.
    mInstance = this;
}

void WaveDisplay::OnFirstFrame() {
    if (roundText) {
        roundText->SetText(Tr(LocalizationKey::title_round));
    }
}

void WaveDisplay::ShowWave(bool endless, int waveIndex, int waveLength) {
    // Waves are indexed from 0: index 4 of 10 reads "5/10", or just "5" in an endless run.
    const int wave = waveIndex + 1;
    waveText->SetText(endless ? std::to_string(wave) : fmt::format("{}/{}", wave, waveLength));
    titleWave->SetActive(true);
    Schedule("HideTitle", TITLE_SECONDS, [this] { titleWave->SetActive(false); });
}

void WaveDisplay::ShowLoading() {
    loadStatusText->SetText(Tr("title_loading"));
    loadStatusText->Object().SetActive(true);
    titleWave->SetActive(false);
}

void WaveDisplay::HideLoading() {
    loadStatusText->Object().SetActive(false);
}
