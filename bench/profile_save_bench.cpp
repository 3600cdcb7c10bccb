// What a save costs the profile's writer thread: one step's changed keys written as one
// transaction into a profile of a player well into the game, and the start's full read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/store/profile_file.h"

namespace {

constexpr int PROFILE_KEYS = 2000;

// A profile on disk of that many keys, in a folder of its own that goes with it.
class ProfileOnDisk {
public:
    ProfileOnDisk()
        : folder(std::filesystem::temp_directory_path() /
                 fmt::format("vexmoor-profile-bench-{}", getpid())) {
        std::filesystem::create_directories(folder);
        file.emplace((folder / "profile.db").string());
        file->Load();
        for (int key = 0; key < PROFILE_KEYS; ++key) {
            values.emplace(fmt::format("PassCampaign{}", key), key);
        }
        values.emplace("NameUser", std::string("Nova"));
        file->Save(values, {});
    }
    ~ProfileOnDisk() {
        file.reset();
        std::filesystem::remove_all(folder);
    }
    ProfileOnDisk(const ProfileOnDisk&) = delete;
    ProfileOnDisk& operator=(const ProfileOnDisk&) = delete;

    std::filesystem::path folder;
    std::optional<ProfileFile> file;
    ProfileValues values;
};

void SaveOfChangedKeys(benchmark::State& state) {
    ProfileOnDisk profile;
    std::vector<std::string> changed;
    for (int key = 0; key < state.range(0); ++key) {
        changed.push_back(fmt::format("PassCampaign{}", key * 7));
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : changed) {
            profile.values.insert_or_assign(key, round);
        }
        if (!profile.file->Save(profile.values, changed)) {
            state.SkipWithError("the save failed");
        }
    }
}
BENCHMARK(SaveOfChangedKeys)->Arg(1)->Arg(25)->Unit(benchmark::kMicrosecond);

void LoadAtStart(benchmark::State& state) {
    ProfileOnDisk profile;
    const std::string path = (profile.folder / "profile.db").string();
    profile.file.reset();
    for (auto _ : state) {
        ProfileFile file(path);
        benchmark::DoNotOptimize(file.Load());
    }
}
BENCHMARK(LoadAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace
