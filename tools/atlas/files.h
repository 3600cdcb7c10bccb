// Whole-file reading and writing for the baker. Writes are atomic, because several builds may
// share one cache.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace atlas {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);

// Leaves a file that already holds these bytes untouched.
void WriteFile(const Path& path, std::string_view bytes);

}  // namespace atlas
