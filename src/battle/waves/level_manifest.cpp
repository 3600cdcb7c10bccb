#include "battle/waves/level_manifest.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "engine/platform/assets.h"

namespace {

namespace fs = std::filesystem;

// Written by tools/levels after everything else that it bakes.
constexpr std::string_view MANIFEST = "levels.manifest";

// The files under the folders that the manifest names, relative to the data folder. Listing a
// folder is cheaper than asking after thousands of files one by one.
std::set<std::string, std::less<>> PresentFiles(const std::set<std::string, std::less<>>& folders) {
    std::set<std::string, std::less<>> present;
    const fs::path root = Assets::Root();
    for (const std::string& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator
                 entry(root / folder, fs::directory_options::follow_directory_symlink, error),
             end;
             !error && entry != end; entry.increment(error)) {
            if (entry->is_regular_file(error)) {
                present.insert(entry->path().lexically_relative(root).generic_string());
            }
        }
    }
    return present;
}

}  // namespace

std::vector<std::string> MissingLevelFiles() {
    const std::optional<std::string> manifest = Assets::ReadText(MANIFEST);
    if (!manifest) {
        return {std::string(MANIFEST)};
    }
    std::vector<std::string> listed;
    std::set<std::string, std::less<>> folders;
    std::istringstream lines(*manifest);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            folders.insert(line.substr(0, line.find('/')));
            listed.push_back(std::move(line));
        }
    }
    const std::set<std::string, std::less<>> present = PresentFiles(folders);
    std::vector<std::string> missing;
    for (std::string& path : listed) {
        if (!present.contains(path)) {
            missing.push_back(std::move(path));
        }
    }
    return missing;
}
