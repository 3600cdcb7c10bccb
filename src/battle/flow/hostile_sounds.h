// The sounds of the side that the ship fights. At game over a boss goes on with its moves and
// their cues while the revive offer or the result waits; they are kept down until the battle
// plays on.
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/ref.h"

class AudioSource;

class HostileSounds {
public:
    /// 20 dB down: the battle is still there behind the dialog, but faint.
    static constexpr float HELD_VOLUME = 0.1f;

    /// Lowers every sound source of a hostile object, those switched off too. Twice is once.
    void HoldDown();
    /// Gives back the volumes that were held down.
    void Release();

private:
    std::vector<std::pair<Ref<AudioSource>, float>> held;
};
