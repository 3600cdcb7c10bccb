#include "engine/audio/audio_device.h"

#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/platform/log.h"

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
    const AudioClip* clip;
    // Opening a file takes nearly as long as decoding a short one, so the worker does both.
    std::optional<ClipDecoder> decoder;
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
            clips.push_back({&residentClips[&clip], &clip, std::nullopt, {}});
        }
    }
    decoding = std::async(std::launch::async, [clips = std::move(clips)]() mutable {
        for (ResidentClip& each : clips) {
            each.decoder.emplace(each.clip->path, ClipDecoder::Unreadable::Ignore);
            each.samples = each.decoder->Read(each.clip->seconds, false);
        }
        return std::move(clips);
    });
}

void AudioDevice::TakeDecodedClips(bool wait) {
    if (!decoding.valid() ||
        (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return;
    }
    for (const ResidentClip& each : decoding.get()) {
        if (each.decoder->Channels() == 0) {
            Log::Warn("Cannot read the sound file {}", each.clip->path);
        }
        each.buffer->Fill(each.samples, *each.decoder);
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
