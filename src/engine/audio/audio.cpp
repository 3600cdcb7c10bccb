/*
 * Gives the game a static front to the one Mixer, which holds the state: calls are passed on, and
 * settings are read from and written to its fields. Clip questions are answered from the baked
 * clips, without the mixer.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"

void Audio::Open() {
    Mixer::Instance().Open();
}

void Audio::Close() {
    Mixer::Instance().Close();
}

bool Audio::HasDevice() {
    return Mixer::Instance().HasDevice();
}

void Audio::Advance(float realSeconds) {
    Mixer::Instance().Advance(realSeconds);
}

bool Audio::HasClip(std::string_view name) {
    return FindClip(name) != nullptr;
}

float Audio::ClipSeconds(std::string_view name) {
    const AudioClip* clip = FindClip(name);
    return clip ? clip->seconds : 0.0f;
}

std::vector<std::string> Audio::ClipNames() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : BakedClips()) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> Audio::MissingClips() {
    const auto& missing = Mixer::Instance().missingClips;
    // Copied in the container's own order, so the container must stay a sorted one for the list to
    // be sorted.
    return {missing.begin(), missing.end()};
}

void Audio::PlayOneShot(std::string_view clip, float volume, float pitch, MixerGroup group) {
    Mixer::Instance().Play(clip,
                           {.oneShot = true, .volume = volume, .pitch = pitch, .group = group});
}

int Audio::VoiceCount(std::string_view clip) {
    // An unknown name arrives at the mixer as a null clip, here and in Gain.
    return Mixer::Instance().AudibleVoices(FindClip(clip));
}

float Audio::Gain(std::string_view clip) {
    return Mixer::Instance().LoudestGain(FindClip(clip));
}

void Audio::SetGroupDecibels(MixerGroup group, float decibels) {
    // The enum value is the index, so the array needs a place for each MixerGroup. Unlike the
    // listener's volume, the value is stored unclamped.
    Mixer::Instance().groupDecibels[static_cast<int>(group)] = decibels;
}

float Audio::GroupDecibels(MixerGroup group) {
    return Mixer::Instance().groupDecibels[static_cast<int>(group)];
}

void Audio::SetListenerVolume(float volume) {
    Mixer::Instance().listenerVolume = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::ListenerVolume() {
    return Mixer::Instance().listenerVolume;
}

void Audio::SetListenerPaused(bool paused) {
    Mixer::Instance().listenerPaused = paused;
}

bool Audio::IsListenerPaused() {
    return Mixer::Instance().listenerPaused;
}
