/*
 * Reads and writes whole files through C streams, and leaves folders, deletion and existence to
 * std::filesystem with error codes in place of exceptions. Write fills a draft beside the target,
 * forces it to disk and only then renames it over the target. The persistent folder is one shared
 * string, worked out at first use.
 */
#include "engine/platform/files.h"

#include <fmt/format.h>
// The one-call digest is marked as old, but unlike the EVP one it starts none of OpenSSL's
// providers, whose start pages in 2 MB of libcrypto for good.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/md5.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

// A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With no HOME either, the folder lies
// below the working directory.
fs::path UserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return data;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share";
}

std::string& Persistent() {
    static std::string folder = UserDataFolder() / "vexmoor";
    return folder;
}

bool WriteThrough(const std::string& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wbe"));
    if (!file) {
        return false;
    }
    // The bytes count as one item, so a partial write gives 0. An empty text would give 0 too, and
    // is therefore let through first. fflush must come before fsync, which sees only what has left
    // the stream's buffer.
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get());
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

const std::string& Files::PersistentFolder() {
    return Persistent();
}

void Files::SetPersistentFolder(std::string folder) {
    Persistent() = std::move(folder);
}

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path) {
    const OpenFile file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // fread gives 0 both at the end and on an error. Without this test a file that broke off
    // halfway would pass as whole.
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        return false;
    }
    CreateFolder(fs::path(path).parent_path());
    // The draft shares the target's folder because rename cannot cross file systems. The process
    // id keeps two running games from writing to one draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    if (WriteThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    Delete(draft);
    return false;
}

bool Files::CreateFolder(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories answers false for a folder that already exists, so the outcome is looked
    // up instead.
    return fs::is_directory(path, ignored);
}

bool Files::Delete(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !error;
}

std::string Files::Md5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
