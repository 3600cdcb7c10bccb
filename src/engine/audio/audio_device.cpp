#include "engine/audio/audio_device.h"

#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/audio/sound_library_log.h"
#include "engine/platform/log.h"

namespace {

// No sound goes through effects, and each of the mixer's voices keeps state for every send that
// the context allows, close to 1 MB in all for the two that it allows by default.
constexpr ALCint CONTEXT_SETTINGS[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

}  // namespace

struct AudioDevice::Connection {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, CONTEXT_SETTINGS) : nullptr;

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

struct AudioDevice::Decoded {
    ClipDecoder decoder;
    std::vector<std::int16_t> samples;
};

struct AudioDevice::ResidentClip {
    AudioBuffer buffer;
    // Valid while the clip is being decoded. Declared after the buffer that it fills, so that it
    // is finished before the buffer goes.
    std::future<Decoded> decoding;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    QuietSoundLibraries();
    auto opened = std::make_unique<Connection>();
    if (!opened->context || !alcMakeContextCurrent(opened->context)) {
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> opened) : connection(std::move(opened)) {}

const AudioBuffer& AudioDevice::BufferOf(const AudioClip& clip) {
    const auto [found, isNew] = residentClips.try_emplace(&clip);
    ResidentClip& resident = found->second;
    if (isNew) {
        // Opening a file takes nearly as long as decoding a short one, so the worker does both.
        resident.decoding = std::async(std::launch::async, [&clip] {
            Decoded decoded{ClipDecoder(clip.path, ClipDecoder::Unreadable::Ignore), {}};
            decoded.samples = decoded.decoder.Read(clip.seconds, false);
            return decoded;
        });
    }
    return resident.buffer;
}

void AudioDevice::TakeDecodedClips() {
    for (auto& [clip, resident] : residentClips) {
        std::future<Decoded>& decoding = resident.decoding;
        if (!decoding.valid() ||
            decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        const Decoded decoded = decoding.get();
        if (decoded.decoder.Channels() == 0) {
            Log::Warn("Cannot read the sound file {}", clip->path);
        }
        resident.buffer.Fill(decoded.samples, decoded.decoder);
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
        channel->Await(BufferOf(clip), settings);
    }
    return &*channel;
}

void AudioDevice::Advance(float realSeconds) {
    TakeDecodedClips();
    for (AudioChannel& channel : channels) {
        channel.Advance(realSeconds);
    }
}
