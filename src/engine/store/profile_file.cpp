#include "engine/store/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

namespace fs = std::filesystem;
using Access = ProfileDatabase::Access;

constexpr const char* LOG_SUFFIX = "-wal";

// Two names for one file must share one lock.
std::string RealPathOf(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path real = fs::weakly_canonical(absolute, error);
    return error ? absolute : real;
}

bool HasBytes(const std::string& path) {
    std::error_code error;
    return fs::file_size(path, error) > 0 && !error;
}

bool IsMissing(const std::string& path) {
    std::error_code error;
    return fs::status(path, error).type() == fs::file_type::not_found;
}

std::string UnusedAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.damaged-{}", path, number);
        if (!Files::Exists(candidate)) {
            return candidate;
        }
    }
}

}  // namespace

ProfileFile::ProfileFile(const std::string& path)
    : path(RealPathOf(path)), backupPath(this->path + ".backup") {}

ProfileFile::~ProfileFile() {
    writer.reset();
    if (lockDescriptor >= 0) {
        close(lockDescriptor);
    }
}

ProfileValues ProfileFile::Load() {
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) {
        throw ProfileError(fmt::format("The profile {} is a folder; name a file.", path));
    }
    Lock();
    if (IsMissing(path)) {
        rewriteAll = true;
        return {};
    }
    std::string failure;
    for (const Access access : {Access::Read, Access::ReadWithoutLog}) {
        if (access == Access::ReadWithoutLog && HasBytes(path + LOG_SUFFIX)) {
            break;
        }
        try {
            return ReadAndBackUp(access);
        } catch (const DamagedProfile& damage) {
            return Recover(damage.what());
        } catch (const ProfileError& error) {
            failure = error.what();
        }
    }
    throw ProfileError(
        fmt::format("The profile {} cannot be read ({}); check its permissions.", path, failure));
}

// Where the lock file cannot be made, nothing else can be written either; Write asks again.
void ProfileFile::Lock() {
    if (lockDescriptor >= 0) {
        return;
    }
    Files::CreateFolder(fs::path(path).parent_path());
    const int descriptor = open((path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw ProfileError(fmt::format(
            "The profile {} is in use by another game; close that one, or pass --profile FILE.",
            path));
    }
    lockDescriptor = descriptor;
}

ProfileValues ProfileFile::ReadAndBackUp(Access access) {
    ProfileDatabase reader(path, access);
    if (reader.IsBlank()) {
        if (Files::Exists(backupPath)) {
            throw DamagedProfile("it is empty");
        }
        rewriteAll = true;
        return {};
    }
    ProfileValues values = reader.ReadAll();
    // A disk that refuses the copy refuses the next save too, and that is reported.
    Files::Write(backupPath, reader.Snapshot());
    return values;
}

ProfileValues ProfileFile::Recover(const std::string& reason) {
    asidePath = UnusedAsidePath(path);
    rewriteAll = true;
    ProfileValues values;
    const char* outcome = "the copy from the last start is used";
    try {
        values = ProfileDatabase(backupPath, Access::ReadWithoutLog).ReadAll();
    } catch (const ProfileError&) {
        outcome = "there is no good copy, so a new one begins";
        std::error_code ignored;
        fs::rename(backupPath, UnusedAsidePath(backupPath), ignored);
    }
    Log::Error("The profile is damaged ({}) and is kept as {}; {}.", reason, asidePath, outcome);
    return values;
}

// The profile is emptied rather than moved: to a run that follows a crash, an empty file still
// calls for the backup, whereas a missing one means a new player.
void ProfileFile::SetAside() {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes || !Files::Write(asidePath, *bytes)) {
        throw ProfileError("the damaged file cannot be set aside");
    }
    std::error_code error;
    if (HasBytes(path + LOG_SUFFIX)) {
        fs::rename(path + LOG_SUFFIX, asidePath + LOG_SUFFIX, error);
    }
    if (error || !Files::Write(path, "")) {
        throw ProfileError("the damaged file cannot be replaced");
    }
    asidePath.clear();
}

bool ProfileFile::Save(const ProfileValues& values, std::span<const std::string> changedKeys) {
    try {
        Write(values, changedKeys);
    } catch (const ProfileError& error) {
        if (!failing) {
            Log::Error("The profile {} cannot be saved ({}); play goes on and it is tried again.",
                       path, error.what());
        }
        writer.reset();
        failing = true;
        rewriteAll = true;
        return false;
    }
    if (failing) {
        Log::Warn("The profile {} is being saved again.", path);
    }
    failing = false;
    rewriteAll = false;
    return true;
}

void ProfileFile::Write(const ProfileValues& values, std::span<const std::string> changedKeys) {
    if (!writer) {
        Lock();
        if (!asidePath.empty()) {
            SetAside();
        }
        writer.emplace(path, Access::Write);
    }
    writer->Begin();
    if (rewriteAll) {
        writer->RemoveAll();
        for (const auto& [key, value] : values) {
            writer->Put(key, value);
        }
    }
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            writer->Put(key, found->second);
        } else {
            writer->Remove(key);
        }
    }
    writer->Commit();
}
