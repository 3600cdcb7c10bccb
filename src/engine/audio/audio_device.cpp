#include "engine/audio/audio_device.h"

#include <AL/alc.h>

#include <algorithm>

struct AudioDevice::Connection {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) {
            alcCloseDevice(device);
        }
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto opened = std::make_unique<Connection>();
    if (!opened->context || !alcMakeContextCurrent(opened->context)) {
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    for (const auto& [name, clip] : BakedClips()) {
        if (!clip.IsStreamed()) {
            ClipDecoder decoder(clip.path);
            residentClips[&clip].Fill(decoder, clip.seconds, false);
        }
    }
}

AudioDevice::~AudioDevice() = default;

AudioChannel* AudioDevice::Start(const AudioClip& clip, const ChannelSettings& settings) {
    const auto channel = std::ranges::find_if(channels, &AudioChannel::IsFree);
    if (channel == channels.end()) {
        return nullptr;
    }
    if (clip.IsStreamed()) {
        channel->Stream(clip, settings);
    } else {
        channel->Play(residentClips.at(&clip), settings);
    }
    return &*channel;
}

void AudioDevice::Advance(float realSeconds) {
    for (AudioChannel& channel : channels) {
        channel.Advance(realSeconds);
    }
}
