// The game's built-in, read-only data, addressed by paths such as "text/en/home.json". The data
// folder is found relative to the executable, so the game runs from any working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Assets {
public:
    static const std::string& Root();
    static void SetRoot(std::string folder);

    // The full path, whether or not the file exists. Empty for a path that would leave the data
    // folder, so a name that came from outside can only ever find an asset.
    static std::string PathOf(std::string_view relative);

    static bool Exists(std::string_view relative);

    // The file's bytes, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(std::string_view relative);

    // The sorted names (not paths) of the files and folders directly inside a folder.
    static std::vector<std::string> List(std::string_view folder);
};
