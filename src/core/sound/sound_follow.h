// A small player for the audio source on its own object, used by world-space buttons. It follows
// the two switches of `Context`, not the stored ones; those reach it through the mixer.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class AudioSource;

/// 0 is on, anything else off.
struct Context {
    static inline int musicSetting = 0;
    static inline int soundSetting = 0;
};

class SoundFollow final : public Component {
public:
    /// The source was last told to play, or to pause; neither before the first telling.
    bool checkMusic = false;
    bool checkMusic2 = false;
    /// Plays and pauses with the music switch, checked each frame.
    bool musicNotSound = false;
    bool playOnAwake = false;
    /// Picks one of `clips` on its first frame.
    bool randomMusic = false;
    std::vector<std::string> clips;

    void PlaySound();
    void StopSound();
    /// Each acts once, until the other has been called.
    void PlayMusic();
    void PauseMusic();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    AudioSource& Source() const;
};
