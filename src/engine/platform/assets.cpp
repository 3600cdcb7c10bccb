/*
 * Turns relative asset names into full paths under one root folder and hands them to the file
 * functions. The root is found on first use and can be replaced afterwards; PathOf is the one
 * place that joins it to a name, so its check covers reading, listing and existence alike.
 */
#include "engine/platform/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"

namespace {

namespace fs = std::filesystem;

// Beside the executable in the build folder, under share/ in an installed tree.
std::string FindRoot() {
    // If the link cannot be read the path is empty, and both candidates become relative to the
    // working directory.
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "vexmoor";
    const fs::path built = programFolder / "data";
    return !Files::Exists(built) && Files::Exists(installed) ? installed : built;
}

std::string& RootFolder() {
    static std::string folder = FindRoot();
    return folder;
}

// Compares whole path parts, so "a..b" passes while "a/../b" is refused, even though it would end
// up inside.
bool StaysInside(std::string_view relative) {
    if (relative.starts_with('/') || relative.find('\0') != std::string_view::npos) {
        return false;
    }
    const fs::path path(relative);
    return std::none_of(path.begin(), path.end(),
                        [](const fs::path& part) { return part == ".."; });
}

}  // namespace

const std::string& Assets::Root() {
    return RootFolder();
}

void Assets::SetRoot(std::string folder) {
    RootFolder() = std::move(folder);
}

std::string Assets::PathOf(std::string_view relative) {
    return StaysInside(relative) ? Root() + '/' + std::string(relative) : std::string();
}

bool Assets::Exists(std::string_view relative) {
    return Files::Exists(PathOf(relative));
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    return Files::Read(PathOf(relative));
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty range, and so an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), ignored)) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}
