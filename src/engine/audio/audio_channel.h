// An OpenAL source and the buffers it plays. A voice starts a channel, steers it, and lets go with
// RingOut or Cut; the channel then frees itself once it is quiet.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/clip_library.h"

// An OpenAL buffer: decoded sound that a channel can play.
class AudioBuffer {
public:
    AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;
    ~AudioBuffer();

    // False when the decoder had nothing left.
    bool Fill(ClipDecoder& decoder, float seconds, bool loop);
    // Samples interleaved as the decoder gave them. False when there are none.
    bool Fill(const std::vector<std::int16_t>& samples, const ClipDecoder& decoder);
    // Lets OpenAL drop the samples; the buffer is then as if new.
    void Empty();
    // What OpenAL holds of it.
    int Bytes() const;
    unsigned Id() const { return id; }
    // Once it was filled, even with nothing.
    bool IsSettled() const { return settled; }

private:
    unsigned id = 0;
    bool settled = false;
};

// How a voice should sound right now.
struct ChannelSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;

    bool operator==(const ChannelSettings&) const = default;
};

class AudioChannel {
public:
    AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel();

    bool IsFree() const { return state == State::Free; }
    // Whether the device is playing it now.
    bool IsSounding() const;
    // What its stream's chunks hold in OpenAL; nothing once a freed channel has let go of them.
    int StreamBytes() const;

    void Play(const AudioBuffer& buffer, const ChannelSettings& initial);
    // Plays the buffer once it is settled, as it stands then; a channel let go before that stays
    // silent.
    void Await(const AudioBuffer& buffer, const ChannelSettings& initial);
    void Stream(const AudioClip& clip, const ChannelSettings& initial);
    void Steer(const ChannelSettings& wanted);
    // The device runs a little behind the stepped time, so a clip that is over may still sound.
    void RingOut();
    void Cut();

    void Advance(float realSeconds);

private:
    enum class State { Free, Held, RingingOut, FadingOut };

    static constexpr int STREAM_CHUNKS = 8;

    void AwaitBuffer();
    void Start(const ChannelSettings& initial);
    void SendSettings();
    bool QueueChunk();
    void FeedStream();
    void Free();
    int Query(int property) const;

    unsigned source = 0;
    State state = State::Free;
    ChannelSettings settings;
    float fadeSecondsLeft = 0.0f;
    const AudioBuffer* awaited = nullptr;
    std::optional<ClipDecoder> stream;
    std::array<AudioBuffer, STREAM_CHUNKS> chunks;
    int nextChunk = 0;
};
