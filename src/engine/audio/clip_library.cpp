#include "engine/audio/clip_library.h"

#include <fstream>

#include "engine/platform/assets.h"
#include "engine/platform/log.h"

namespace {

// Each line is a file name, a length in seconds and the clip's name, which may hold blanks.
ClipLibrary ReadIndex() {
    ClipLibrary clips;
    std::ifstream index(Assets::PathOf("audio/clips.txt"));
    std::string file;
    std::string name;
    float seconds = 0.0f;
    while (index >> file >> seconds >> std::ws && std::getline(index, name)) {
        clips[name] = {Assets::PathOf("audio/" + file), seconds};
    }
    if (!index.eof()) {
        Log::Warn("audio/clips.txt is missing or damaged; some sounds will not play");
    }
    return clips;
}

}  // namespace

const ClipLibrary& BakedClips() {
    static const ClipLibrary clips = ReadIndex();
    return clips;
}

const AudioClip* FindClip(std::string_view name) {
    const auto found = BakedClips().find(name);
    return found == BakedClips().end() ? nullptr : &found->second;
}
