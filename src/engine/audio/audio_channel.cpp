/*
 * Plays sound on one OpenAL source, either from a single buffer or from a ring of small ones that
 * a decoder keeps refilling. Play, Await and Stream load the source and end in Start, though Await
 * may put that off until its buffer is settled. Steer passes on changed settings. Advance has to
 * be called regularly, because it feeds the stream, notices the settled buffer, counts down a cut
 * and frees the channel.
 */
#include "engine/audio/audio_channel.h"

#include <AL/al.h>

#include <utility>

namespace {

// One chunk is decoded in a step. The first few cover the scene load that often follows at once.
constexpr float CHUNK_SECONDS = 0.25f;
constexpr int FIRST_CHUNKS = 3;

// Stopping a source mid-wave clicks, whereas OpenAL ramps a change of gain over its next mix.
constexpr float FADE_SECONDS = 0.06f;

}  // namespace

AudioBuffer::AudioBuffer() {
    alGenBuffers(1, &id);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &id);
}

bool AudioBuffer::Fill(ClipDecoder& decoder, float seconds, bool loop) {
    return Fill(decoder.Read(seconds, loop), decoder);
}

bool AudioBuffer::Fill(const std::vector<std::int16_t>& samples, const ClipDecoder& decoder) {
    // Set before the check, so that a clip with no samples still ends the wait of a channel in
    // Await.
    settled = true;
    if (samples.empty()) {
        return false;
    }
    const ALenum format = decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const auto bytes = static_cast<ALsizei>(samples.size() * sizeof(samples[0]));
    alBufferData(id, format, samples.data(), bytes, decoder.FramesPerSecond());
    return true;
}

void AudioBuffer::Empty() {
    // OpenAL keeps a buffer's samples until it is filled again or deleted.
    alDeleteBuffers(1, &id);
    alGenBuffers(1, &id);
    settled = false;
}

int AudioBuffer::Bytes() const {
    ALint bytes = 0;
    alGetBufferi(id, AL_SIZE, &bytes);
    return bytes;
}

AudioChannel::AudioChannel() {
    alGenSources(1, &source);
}

AudioChannel::~AudioChannel() {
    // The source goes first: the chunks are destroyed after this body, and OpenAL refuses to
    // delete a buffer that a source still uses.
    alDeleteSources(1, &source);
}

bool AudioChannel::IsSounding() const {
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
}

int AudioChannel::StreamBytes() const {
    int bytes = 0;
    for (const AudioBuffer& chunk : chunks) {
        bytes += chunk.Bytes();
    }
    return bytes;
}

void AudioChannel::Play(const AudioBuffer& buffer, const ChannelSettings& initial) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    Start(initial);
}

void AudioChannel::Await(const AudioBuffer& buffer, const ChannelSettings& initial) {
    if (buffer.IsSettled()) {
        Play(buffer, initial);
        return;
    }
    awaited = &buffer;
    settings = initial;
    state = State::Held;
}

void AudioChannel::Stream(const AudioClip& clip, const ChannelSettings& initial) {
    stream.emplace(clip.path);
    settings = initial;
    for (int i = 0; i < FIRST_CHUNKS; ++i) {
        QueueChunk();
    }
    Start(initial);
}

void AudioChannel::Steer(const ChannelSettings& wanted) {
    if (wanted == settings) {
        return;
    }
    const bool wasPaused = settings.paused;
    settings = wanted;
    SendSettings();
    if (settings.paused && !wasPaused) {
        alSourcePause(source);
    } else if (!settings.paused && Query(AL_SOURCE_STATE) == AL_PAUSED) {
        // Only a paused source is played again, because playing one that has stopped would start
        // its sound over.
        alSourcePlay(source);
    }
}

void AudioChannel::RingOut() {
    state = State::RingingOut;
}

void AudioChannel::Cut() {
    alSourcef(source, AL_GAIN, 0.0f);
    // With steps of 1/60 second about 0.043, 0.027 and 0.010 are left, and Advance frees the
    // channel on the fourth.
    fadeSecondsLeft = FADE_SECONDS;
    state = State::FadingOut;
}

void AudioChannel::Advance(float realSeconds) {
    if (awaited) {
        AwaitBuffer();
        return;
    }
    if (state == State::FadingOut) {
        fadeSecondsLeft -= realSeconds;
        if (fadeSecondsLeft <= 0.0f) {
            Free();
        }
        return;
    }
    if (stream) {
        FeedStream();
    }
    if (state == State::RingingOut && Query(AL_SOURCE_STATE) != AL_PLAYING) {
        Free();
    }
}

void AudioChannel::AwaitBuffer() {
    // RingOut or Cut came during the wait. Nothing has sounded yet, so there is no fade to sit
    // out.
    if (state != State::Held) {
        Free();
        return;
    }
    if (!awaited->IsSettled()) {
        return;
    }
    const ChannelSettings wanted = settings;
    Play(*std::exchange(awaited, nullptr), wanted);
    // Start plays the source whatever the settings say, so a pause that came during the wait is
    // applied here.
    if (wanted.paused) {
        alSourcePause(source);
    }
}

void AudioChannel::Start(const ChannelSettings& initial) {
    state = State::Held;
    settings = initial;
    SendSettings();
    alSourcePlay(source);
}

void AudioChannel::SendSettings() {
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    // A stream loops in its decoder; OpenAL would only repeat the chunks in the queue.
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
}

bool AudioChannel::QueueChunk() {
    // The chunks form a ring, 0 following 7, so this is the one queued longest ago. It must have
    // left the queue by now, as OpenAL does not refill a buffer in use.
    AudioBuffer& chunk = chunks[nextChunk];
    if (!chunk.Fill(*stream, CHUNK_SECONDS, settings.loop)) {
        return false;
    }
    const ALuint id = chunk.Id();
    alSourceQueueBuffers(source, 1, &id);
    nextChunk = (nextChunk + 1) % STREAM_CHUNKS;
    return true;
}

void AudioChannel::FeedStream() {
    // Asked first: a source that has run dry counts even fresh chunks as played.
    const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
    std::array<ALuint, STREAM_CHUNKS> played{};
    alSourceUnqueueBuffers(source, Query(AL_BUFFERS_PROCESSED), played.data());
    if (settings.paused || Query(AL_BUFFERS_QUEUED) == STREAM_CHUNKS) {
        return;
    }
    // A dry source has just had its old chunks unqueued, so it goes on with the new one. At the
    // clip's end none comes and the source stays stopped, which lets Advance free a channel that
    // is ringing out.
    if (QueueChunk() && ranDry) {
        alSourcePlay(source);
    }
}

void AudioChannel::Free() {
    awaited = nullptr;
    alSourceStop(source);
    // Detaching also clears the queue. It needs a stopped source, and the chunks below can be
    // deleted only after it.
    alSourcei(source, AL_BUFFER, AL_NONE);
    if (stream) {
        // Two seconds of a song that is over, which would stay until the channel streams again.
        for (AudioBuffer& chunk : chunks) {
            chunk.Empty();
        }
        nextChunk = 0;
    }
    stream.reset();
    state = State::Free;
}

int AudioChannel::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}
