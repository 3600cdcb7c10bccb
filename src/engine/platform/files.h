// Whole-file access by full path, and the folder in which the game may keep files across runs.
// Nothing here throws: a failure is an empty result or false. Bytes travel in std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Files {
public:
    // In the user's data folder unless another was set. It is not created until it is written to.
    static const std::string& PersistentFolder();
    static void SetPersistentFolder(std::string folder);

    static bool Exists(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);

    // Creates missing folders and replaces the file in one step: a reader, or a run after a crash,
    // sees the old bytes or the new, never a part.
    static bool Write(const std::string& path, std::string_view bytes);

    // Both answer true when things already are as asked.
    static bool CreateFolder(const std::string& path);
    static bool Delete(const std::string& path);

    // The RFC 1321 digest as 32 lower-case hexadecimal digits. For naming files, not for security.
    static std::string Md5(std::string_view bytes);
};
