#include "engine/audio/audio_device.h"

#include <AL/alc.h>

#include <algorithm>
#include <chrono>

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

struct AudioDevice::ResidentClip {
    AudioBuffer* buffer;
    // Opened on the main thread, so that a file that cannot be read is logged there.
    ClipDecoder decoder;
    float seconds;
    std::vector<std::int16_t> samples;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto opened = std::make_unique<Connection>();
    if (!opened->context || !alcMakeContextCurrent(opened->context)) {
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {
    std::vector<ResidentClip> clips;
    for (const auto& [name, clip] : BakedClips()) {
        if (!clip.IsStreamed()) {
            clips.push_back({&residentClips[&clip], ClipDecoder(clip.path), clip.seconds, {}});
        }
    }
    decoding = std::async(std::launch::async, [clips = std::move(clips)]() mutable {
        for (ResidentClip& clip : clips) {
            clip.samples = clip.decoder.Read(clip.seconds, false);
        }
        return std::move(clips);
    });
}

void AudioDevice::TakeDecodedClips(bool wait) {
    if (!decoding.valid() ||
        (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    for (const ResidentClip& clip : decoding.get()) {
        clip.buffer->Fill(clip.samples, clip.decoder);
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
        TakeDecodedClips(true);
        channel->Play(residentClips.at(&clip), settings);
    }
    return &*channel;
}

void AudioDevice::Advance(float realSeconds) {
    TakeDecodedClips(false);
    for (AudioChannel& channel : channels) {
        channel.Advance(realSeconds);
    }
}
