// A profile on disk, with the files that stand beside it: "<profile>.lock" keeps a second game out
// of a profile that is still to be made, as a lock on the file itself does under any of its names;
// "<profile>.backup" is the copy taken at the last start, and "<profile>.damaged-N" are files that
// could not be read and are never touched again.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/log.h"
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
    // Makes the next Save write everything it is given in place of what the file holds.
    void WriteWholeNext() { rewriteAll = true; }

    // Where Save's messages go; the log unless set.
    using Reporter = std::function<void(Log::Level level, std::string text)>;
    void SetReporter(Reporter given) { reporter = std::move(given); }

private:
    void Lock();
    void LockTheFile();
    std::string WhyUnwritable() const;
    ProfileValues ReadAndBackUp(ProfileDatabase::Access access);
    ProfileValues Recover(const std::string& reason);
    ProfileValues Mend(ProfileValues values, const ValueVerdict& verdict);
    ProfileValues CarryOver(ProfileValues values, const std::string& reason);
    void SetAside();
    void Write(const ProfileValues& values, std::span<const std::string> changedKeys);

    std::string path;
    std::string backupPath;
    std::string asidePath;  // Set while a damaged file still has to be moved there.
    std::optional<ProfileDatabase> writer;
    int lockDescriptor = -1;
    int fileLockDescriptor = -1;
    bool rewriteAll = false;
    bool failing = false;
    Reporter reporter = [](Log::Level level, const std::string& text) { Log::Write(level, text); };
};
