// Reads an Ogg Vorbis file piece by piece as interleaved 16-bit samples. A file that cannot be
// read is logged and behaves like an empty one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

class ClipDecoder {
public:
    enum class Unreadable : std::uint8_t { Warn, Ignore };

    // Away from the main thread, leave logging to the caller.
    explicit ClipDecoder(const std::string& path, Unreadable ifUnreadable = Unreadable::Warn);

    // Zero for a file that cannot be read.
    int Channels() const { return channels; }
    int FramesPerSecond() const { return framesPerSecond; }

    // Gives less than was asked for only at the end of a clip that does not loop.
    std::vector<std::int16_t> Read(float seconds, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file;
    int channels = 0;
    int framesPerSecond = 0;
};
