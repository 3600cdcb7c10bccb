#include "app/launch.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <future>
#include <stdexcept>

#include "battle/waves/level_manifest.h"
#include "engine/platform/assets.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/platform/parse_number.h"

namespace {

constexpr std::string_view SETTINGS_FILE = "config.json";
constexpr std::string_view VITAL_DATA[] = {SETTINGS_FILE, "atlas"};
constexpr int MIN_SIDE_PIXELS = 90;
constexpr int MAX_SIDE_PIXELS = 8192;
/// Pictures and sounds are decoded in blocks of megabytes.
constexpr int LARGE_BLOCK_BYTES = 1 << 20;
/// The main thread's heap and three that every other thread shares.
constexpr int HEAPS = 4;

std::future<std::vector<std::string>> missingLevelFiles;

}  // namespace

void TuneHeap() {
    // Left alone, glibc raises this threshold as soon as one such block is freed, and later ones
    // come from the heap, where a block freed below a live one stays resident: 60 MB in a battle.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    // Left alone, every thread that allocates while the others do gets a heap of its own, up to
    // eight a core, and each keeps its last 130 kB resident after its thread is gone: the pages'
    // and sounds' decoders leave ten of them, 1.8 MB. Their allocations are small beside what
    // they decode, which has blocks of its own, so sharing costs them no time that shows.
    mallopt(M_ARENA_MAX, HEAPS);
}

void CheckVitalData() {
    const auto missing = std::ranges::find_if_not(VITAL_DATA, Assets::Exists);
    if (missing == std::end(VITAL_DATA)) {
        return;
    }
    if (!Files::Exists(Assets::Root())) {
        throw std::runtime_error(fmt::format(
            "The game's data is missing from {}; run ./play to build it, or install again.",
            Assets::Root()));
    }
    throw std::runtime_error(
        fmt::format("The game's data in {} lacks {}; run ./play to build it again, or install "
                    "again.",
                    Assets::Root(), *missing));
}

void CheckLevelFilesAhead() {
    missingLevelFiles = std::async(std::launch::async, MissingLevelFiles);
}

void LoadSettings(const std::vector<std::string>& ownFiles) {
    CheckVitalData();
    const std::vector<std::string> missing =
        missingLevelFiles.valid() ? missingLevelFiles.get() : MissingLevelFiles();
    if (!missing.empty()) {
        throw std::runtime_error(fmt::format(
            "The game's data in {} lacks {} of its level files, {} among them; run ./play to "
            "build it again, or install again.",
            Assets::Root(), missing.size(), missing.front()));
    }
    Config::Load(Assets::PathOf(SETTINGS_FILE));
    for (const std::string& file : ownFiles) {
        Config::Load(file);
    }
}

glm::ivec2 ParseScreenSize(std::string_view text) {
    if (const std::size_t split = text.find('x'); split != text.npos) {
        const int width = ParseNumber<int>(text.substr(0, split)).value_or(0);
        const int height = ParseNumber<int>(text.substr(split + 1)).value_or(0);
        if (std::min(width, height) >= MIN_SIDE_PIXELS &&
            std::max(width, height) <= MAX_SIDE_PIXELS) {
            return {width, height};
        }
    }
    throw std::runtime_error(
        fmt::format("{:?} is not a size; write it as 540x960, each side from {} to {} pixels.",
                    text, MIN_SIDE_PIXELS, MAX_SIDE_PIXELS));
}
