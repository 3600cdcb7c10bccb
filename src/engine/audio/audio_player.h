// Plays one clip at a time, and any number of one-shots over it. A change of volume, pitch, group
// or loop reaches the sounds already playing; a change of clip waits for the next Play.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"

class AudioPlayer {
public:
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    MixerGroup group = MixerGroup::SFX;
    // Heard whatever the listener's volume, for the sounds of menus over a silenced game. A paused
    // listener still holds it.
    bool ignoreListenerVolume = false;

    AudioPlayer() = default;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    virtual ~AudioPlayer();

    // Starts the clip from its beginning, or resumes it when it is paused.
    void Play();
    void PlayDelayed(float realSeconds);
    // Plays the clip from its beginning, rising from silence over that time.
    void PlayFadingIn(float realSeconds);
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1.0f);
    // Lets the clip that is playing die away over that time. It counts as playing no longer, so a
    // new clip can start over it; Stop still silences it at once.
    void FadeOut(float realSeconds);
    // Stop and Pause reach the one-shots too.
    void Stop();
    void Pause();
    // True from Play or PlayDelayed until the clip and all one-shots end; false while paused.
    bool IsPlaying() const;

protected:
    virtual bool CanPlay() const { return true; }
};
