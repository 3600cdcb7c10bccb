/*
 * Opens an Ogg Vorbis file with stb_vorbis and hands out samples from where the last Read stopped,
 * starting over at the end when a loop is wanted.
 */
#include "engine/audio/clip_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <cmath>

#include "engine/platform/log.h"

ClipDecoder::ClipDecoder(const std::string& path, Unreadable ifUnreadable)
    : file(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!file) {
        if (ifUnreadable == Unreadable::Warn) {
            Log::Warn("Cannot read the sound file {}", path);
        }
        return;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(file.get());
    channels = info.channels;
    framesPerSecond = static_cast<int>(info.sample_rate);
}

std::vector<std::int16_t> ClipDecoder::Read(float seconds, bool loop) {
    // Whole frames, rounded up, times channels: 0.25 seconds of stereo at 44100 is 11025 frames or
    // 22050 samples. An unreadable file gives 0, so the loop never uses the null file.
    const int wanted = static_cast<int>(std::ceil(seconds * framesPerSecond)) * channels;
    std::vector<std::int16_t> samples(wanted);
    int filled = 0;
    bool justRewound = false;
    while (filled < wanted) {
        const int frames = stb_vorbis_get_samples_short_interleaved(
            file.get(), channels, samples.data() + filled, wanted - filled);
        filled += frames * channels;
        // A second empty read right after a rewind means that the file holds no sound, and looping
        // would never end.
        if (frames == 0 && (!loop || justRewound)) {
            break;
        }
        justRewound = frames == 0;
        if (justRewound) {
            stb_vorbis_seek_start(file.get());
        }
    }
    samples.resize(filled);
    return samples;
}
