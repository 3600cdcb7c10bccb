// The state behind Audio and AudioPlayer. It times every voice itself and, when a device is open,
// keeps a channel in line with each audible one. The device is never asked what is playing.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"

class AudioPlayer;

// One playing of a clip.
struct Voice {
    // Null for a one-shot played straight through Audio.
    const AudioPlayer* player = nullptr;
    bool oneShot = false;
    float delaySeconds = 0.0f;
    // Volume and pitch multiply the player's; the group counts only without a player.
    float volume = 1.0f;
    float pitch = 1.0f;
    MixerGroup group = MixerGroup::SFX;
    // How far a fade has come, from 0, silent, to 1, full, and how fast it moves.
    float fade = 1.0f;
    float fadePerSecond = 0.0f;
    // Let go by its player: it fades away and no longer counts as the player's clip.
    bool fadingOut = false;

    const AudioClip* clip = nullptr;
    float playedSeconds = 0.0f;
    bool started = false;
    bool paused = false;
    // A voice over its clip's cap runs on unheard, so that the cap never changes IsPlaying.
    bool audible = false;
    AudioChannel* channel = nullptr;
};

class Mixer {
public:
    static Mixer& Instance();

    void Open();
    void Close();
    bool HasDevice() const { return device != nullptr; }
    void Advance(float realSeconds);

    void Play(std::string_view clipName, Voice voice);
    void StopClip(const AudioPlayer& player);
    void StopAll(const AudioPlayer& player);
    void FadeOut(const AudioPlayer& player, float realSeconds);
    void Pause(const AudioPlayer& player);
    // True when the player's own clip, if it is still that one, was among the paused voices.
    bool Resume(const AudioPlayer& player);
    bool IsPlaying(const AudioPlayer& player) const;
    int AudibleVoices(const AudioClip* clip) const;
    float LoudestGain(const AudioClip* clip) const;

    std::array<float, 2> groupDecibels{};
    float listenerVolume = 1.0f;
    bool listenerPaused = false;
    std::set<std::string, std::less<>> missingClips;

private:
    ChannelSettings SettingsOf(const Voice& voice) const;
    // False once the voice has ended.
    bool AdvanceVoice(Voice& voice, float realSeconds);
    void Start(Voice& voice);
    bool MakeRoomFor(const AudioClip* clip);
    template <typename Predicate>
    void StopIf(Predicate matches);

    std::unique_ptr<AudioDevice> device;
    // Oldest first.
    std::vector<Voice> voices;
};
