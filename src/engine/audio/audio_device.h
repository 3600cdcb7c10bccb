// The open sound card, with its channels. A short clip is decoded on a thread of its own when it is
// first played, and starts once that is done; only OpenAL keeps the samples from then on.
#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_channel.h"

class AudioDevice {
public:
    // Null when the machine has no sound device.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    // Null when every channel is busy. The caller lets go of the channel with RingOut or Cut.
    AudioChannel* Start(const AudioClip& clip, const ChannelSettings& settings);
    void Advance(float realSeconds);

private:
    static constexpr int CHANNELS = 48;

    struct Connection;
    struct Decoded;
    struct ResidentClip;

    explicit AudioDevice(std::unique_ptr<Connection> opened);
    // Hands what the workers have decoded to OpenAL.
    void TakeDecodedClips();
    // The clip's buffer, whose decoding starts with the first asking.
    const AudioBuffer& BufferOf(const AudioClip& clip);

    // Channels hold on to buffers and both need the connection, hence this order.
    std::unique_ptr<Connection> connection;
    // A game uses a part of its clips in a run, and the ones it does not play need no memory.
    std::map<const AudioClip*, ResidentClip> residentClips;
    std::array<AudioChannel, CHANNELS> channels;
};
