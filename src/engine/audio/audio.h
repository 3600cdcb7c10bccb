// The sound system: clips by name, two mixer groups and a listener. What is playing follows from
// clip lengths and the time handed to Advance, so the game behaves alike with and without a sound
// device. Sounds that must be stopped or changed later are played through an AudioSource.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class MixerGroup { SFX, BGM };

class Audio {
public:
    static constexpr float SILENT_DECIBELS = -80.0f;
    // Starting one more voice of a clip silences its oldest.
    static constexpr int MAX_VOICES_PER_CLIP = 4;

    // Opens the default sound device. Without one the game plays on silently.
    static void Open();
    static void Close();
    static bool HasDevice();

    // Call once a step. Sound ignores the time scale.
    static void Advance(float realSeconds);

    static bool HasClip(std::string_view name);
    // 0 for a clip that does not exist.
    static float ClipSeconds(std::string_view name);
    static std::vector<std::string> ClipNames();
    // The names that were played but match no clip, sorted.
    static std::vector<std::string> MissingClips();

    static void PlayOneShot(std::string_view clip, float volume = 1.0f, float pitch = 1.0f,
                            MixerGroup group = MixerGroup::SFX);
    // How many voices of the clip are sounding, whatever their volume.
    static int VoiceCount(std::string_view clip);
    // How loud the loudest of them is heard, from 0 to 1: its own and its player's volume, its
    // fade, its group and the listener's volume where it counts. 0 when none is sounding.
    static float Gain(std::string_view clip);

    // 0 is full volume and SILENT_DECIBELS is off.
    static void SetGroupDecibels(MixerGroup group, float decibels);
    static float GroupDecibels(MixerGroup group);

    // Scales everything but the players that ignore it, from 0 to 1. Sounds run on unheard at 0.
    static void SetListenerVolume(float volume);
    static float ListenerVolume();
    // Holds every sound where it is.
    static void SetListenerPaused(bool paused);
    static bool IsListenerPaused();
};
