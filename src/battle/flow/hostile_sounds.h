// The sounds of the side that the ship fights. At game over a boss goes on with its moves and
// their cues while the revive offer or the result waits; they are kept down until the battle
// plays on.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/ref.h"

class AudioSource;

class HostileSounds {
public:
    /// 20 dB down: the battle is still there behind the dialog, but faint.
    static constexpr float HELD_VOLUME = 0.1f;

    /// Lowers every sound source of a hostile object, those switched off too, and what they play
    /// through the shared effects from now on. Twice is once.
    void HoldDown();
    /// Gives back the volumes that were held down.
    void Release();
    bool IsHeld() const { return holding; }

    /// A hostile object's sound on the shared effects source, as faint as the rest while held.
    static void PlaySoundFx(std::string_view clipName);

private:
    bool holding = false;
    std::vector<std::pair<Ref<AudioSource>, float>> held;
};
