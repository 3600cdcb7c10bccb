// Plays the game's sounds by clip name on three sources (effects, interface, music) and keeps the
// player's two switches. It lives for the whole run, so music plays on across scene loads.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"

class AudioSource;

/// The sound of a button.
void PlayClick();

class SoundManager final : public Singleton<SoundManager> {
public:
    /// Effects overlap; the volume is this sound's share of the source's. In all three, a name that
    /// matches no clip does nothing.
    void PlaySoundFx(std::string_view clipName, float volumeScale = 1.0f);
    /// Cuts the interface sound that was playing.
    void PlaySoundUI(std::string_view clipName, bool isLoop = false);
    void PlayMusic(std::string_view clipName, bool isLoop = true);

    void StopSoundFx();
    void StopSoundUI();
    void StopMusic();
    void StopAllSound();

    /// The stored switches: 1 on, which is the default, and 0 off.
    static int GetSoundPref();
    static int GetMusicPref();
    void SetSoundPref(int value);
    void SetMusicPref(int value);

    Ref<AudioSource> fxSource;
    Ref<AudioSource> uiSource;
    Ref<AudioSource> musicSource;

    void OnCreate() override;

private:
    void ApplySoundSwitch();
    void ApplyMusicSwitch();
};
