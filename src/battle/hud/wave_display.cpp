#include "battle/hud/wave_display.h"

// PENDING
Ref<WaveDisplay> WaveDisplay::Instance() {
    return {};
}

// PENDING
void WaveDisplay::ShowWave(bool, int, int) {}

// PENDING
void WaveDisplay::ShowLoading() {}

// PENDING
void WaveDisplay::HideLoading() {}
