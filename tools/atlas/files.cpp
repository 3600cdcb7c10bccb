/*
 * Reads whole files as raw bytes, and replaces a file by renaming a finished draft over it.
 */
#include "atlas/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace atlas {

std::string ReadFile(const Path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes) {
    if (std::filesystem::exists(path) && ReadFile(path) == bytes) {
        return;
    }
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one folder, and the thread id
    // keeps parallel jobs off each other's drafts.
    const Path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the buffer, so a late write error still reaches the check below.
    out.close();
    if (!out) {
        std::filesystem::remove(draft);
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
    std::filesystem::rename(draft, path);
}

}  // namespace atlas
