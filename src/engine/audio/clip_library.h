// Every baked clip by name. It comes from the baker's index, so knowing a clip and its length
// needs neither a sound device nor a decoder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

struct AudioClip {
    // Longer clips are decoded while they play instead of being held in memory.
    static constexpr float MAX_RESIDENT_SECONDS = 6.0f;

    std::string path;
    float seconds = 0.0f;

    bool IsStreamed() const { return seconds > MAX_RESIDENT_SECONDS; }
};

using ClipLibrary = std::map<std::string, AudioClip, std::less<>>;

// Read at the first call.
const ClipLibrary& BakedClips();
// Null when no clip has exactly this name.
const AudioClip* FindClip(std::string_view name);
