// The open sound card, with its channels and every short clip decoded and ready.
#pragma once

#include <array>
#include <map>
#include <memory>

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

    explicit AudioDevice(std::unique_ptr<Connection> opened);

    // Channels hold on to buffers and both need the connection, hence this order.
    std::unique_ptr<Connection> connection;
    std::map<const AudioClip*, AudioBuffer> residentClips;
    std::array<AudioChannel, CHANNELS> channels;
};
