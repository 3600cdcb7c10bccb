// The open sound card, with its channels and every short clip decoded and ready. The clips are
// decoded on a thread of their own; a clip that is played before that is done waits for it.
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
    struct ResidentClip;

    explicit AudioDevice(std::unique_ptr<Connection> opened);
    // Hands what the worker has decoded to OpenAL, waiting for it if asked to.
    void TakeDecodedClips(bool wait);

    // Channels hold on to buffers and both need the connection, hence this order.
    std::unique_ptr<Connection> connection;
    std::map<const AudioClip*, AudioBuffer> residentClips;
    // Decoding every short clip takes a seventh of a second, which the start of the game should
    // not wait for. Declared after the buffers that it fills, so it is finished before they go.
    std::future<std::vector<ResidentClip>> decoding;
    std::array<AudioChannel, CHANNELS> channels;
};
