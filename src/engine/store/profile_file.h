// A profile on disk, with the files that stand beside it: "<profile>.lock" keeps a second game out,
// "<profile>.backup" is the copy taken at the last start, and "<profile>.damaged-N" are files that
// could not be read and are never touched again.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/store/profile_database.h"

class ProfileFile {
public:
    explicit ProfileFile(const std::string& path);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Throws when the profile is in use, or is there but out of reach: starting afresh would then
    // write over it later.
    ProfileValues Load();

    // Whether the next Save has work to do even if no key has changed.
    bool IsBehind() const { return rewriteAll; }

    // Writes the changed keys in one transaction. After a failure the next call writes everything.
    bool Save(const ProfileValues& values, std::span<const std::string> changedKeys);

private:
    void Lock();
    ProfileValues ReadAndBackUp(ProfileDatabase::Access access);
    ProfileValues Recover(const std::string& reason);
    void SetAside();
    void Write(const ProfileValues& values, std::span<const std::string> changedKeys);

    std::string path;
    std::string backupPath;
    std::string asidePath;  // Set while a damaged file still has to be moved there.
    std::optional<ProfileDatabase> writer;
    int lockDescriptor = -1;
    bool rewriteAll = false;
    bool failing = false;
};
