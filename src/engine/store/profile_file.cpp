#include "engine/store/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

namespace fs = std::filesystem;
using Access = ProfileDatabase::Access;

constexpr const char* LOG_SUFFIX = "-wal";

// Two names for one file must share one lock.
std::string RealPathOf(const std::string& path) {
    if (path.empty()) {
        return path;
    }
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

// What a path names, for a player who named the wrong thing.
const char* KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::character:
        case fs::file_type::block:
            return "a device";
        default:
            return "not a regular file";
    }
}

constexpr int MAX_LINKS_FOLLOWED = 40;

// Where a link that leads nowhere would have the profile made. SQLite would create the file, but
// not a missing folder for it, and every save would then fail.
std::optional<fs::path> DanglingTargetOf(const std::string& path) {
    std::error_code error;
    fs::path target = path;
    for (int hop = 0; hop < MAX_LINKS_FOLLOWED; ++hop) {
        if (fs::symlink_status(target, error).type() != fs::file_type::symlink) {
            return hop == 0 ? std::nullopt : std::optional(target);
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::nullopt;
}

bool IsWritable(const std::string& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

void ThrowInUse(const std::string& path) {
    throw ProfileError(fmt::format(
        "The profile {} is in use by another game; close that one, or pass --profile FILE.", path));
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
    for (const int descriptor : {lockDescriptor, fileLockDescriptor}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
}

ProfileValues ProfileFile::Load() {
    if (path.empty()) {
        throw ProfileError("No profile is named; pass --profile FILE with the path of a file.");
    }
    // Opening a pipe or a device would hang or write somewhere else; a link has been followed.
    std::error_code ignored;
    const fs::file_type type = fs::status(path, ignored).type();
    // A path that cannot be looked at ("none") is left to the reading below, which says so.
    if (type != fs::file_type::not_found && type != fs::file_type::regular &&
        type != fs::file_type::none) {
        throw ProfileError(fmt::format(
            "The profile {} is {}; pass --profile FILE with the path of a file, or of none yet.",
            path, KindOf(type)));
    }
    if (const std::optional<fs::path> target = DanglingTargetOf(path);
        target && type == fs::file_type::not_found) {
        const fs::path folder = fs::absolute(*target, ignored).parent_path();
        if (!fs::is_directory(folder, ignored)) {
            throw ProfileError(fmt::format(
                "The profile {} is a link to {}, whose folder {} does not exist; make the folder, "
                "or pass --profile FILE.",
                path, target->string(), folder.string()));
        }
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
        ThrowInUse(path);
    }
    lockDescriptor = descriptor;
    LockTheFile();
}

// The lock file goes by the profile's name, and a hard link is another name for the same file, so
// the file is locked too, by its device and inode. Setting a damaged file aside and the first save
// make a new file under the name, which is locked again.
void ProfileFile::LockTheFile() {
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) {
        return;
    }
    struct stat held {};
    if (fileLockDescriptor >= 0 && fstat(fileLockDescriptor, &held) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        return;
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        return;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        ThrowInUse(path);
    }
    if (fileLockDescriptor >= 0) {
        close(fileLockDescriptor);
    }
    fileLockDescriptor = descriptor;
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
    ValueVerdict verdict;
    ProfileValues values = reader.ReadAll(verdict);
    if (!reader.HasOwnShape()) {
        return CarryOver(std::move(values), "its table has another shape");
    }
    if (!verdict.failing.empty()) {
        return Mend(std::move(values), verdict);
    }
    // A disk that refuses the copy refuses the next save too, and that is reported.
    Files::Write(backupPath, reader.Snapshot());
    return values;
}

// Damage that the file's own check missed, in a few values: the rest of the file is sound and
// newer than the copy from the last start. A value under a damaged key is still what was saved
// under the key that the copy has and the file lacks, whose check it then passes; any other
// damaged value is taken from the copy.
ProfileValues ProfileFile::Mend(ProfileValues values, const ValueVerdict& verdict) {
    ValueVerdict copyVerdict;
    ProfileValues copy;
    try {
        copy = ProfileDatabase(backupPath, Access::ReadWithoutLog).ReadAll(copyVerdict);
    } catch (const ProfileError&) {
        copy.clear();
    }
    for (const std::string& key : copyVerdict.failing) {
        copy.erase(key);
    }
    int restored = 0;
    std::string named;
    for (std::size_t index = 0; index < verdict.failing.size(); ++index) {
        const std::string& key = verdict.failing[index];
        named += fmt::format("{}{:?}", named.empty() ? "" : ", ", key);
        const auto damaged = values.find(key);
        ProfileValue value = std::move(damaged->second);
        values.erase(damaged);
        const auto renamed = std::ranges::find_if(copy, [&](const auto& kept) {
            return !values.contains(kept.first) &&
                   ProfileDatabase::SumOf(kept.first, value) == verdict.savedSums[index];
        });
        if (renamed != copy.end()) {
            values.emplace(renamed->first, std::move(value));
            ++restored;
        } else if (const auto kept = copy.find(key); kept != copy.end()) {
            values.emplace(key, kept->second);
            ++restored;
        }
    }
    asidePath = UnusedAsidePath(path);
    rewriteAll = true;
    Log::Error(
        "The profile is damaged ({} of its values fail their checks: {}) and is kept as {}; {} "
        "of them are mended from the copy from the last start, and the rest read as missing.",
        verdict.failing.size(), named, asidePath, restored);
    return values;
}

ProfileValues ProfileFile::Recover(const std::string& reason) {
    asidePath = UnusedAsidePath(path);
    rewriteAll = true;
    ProfileValues values;
    const char* outcome = "the copy from the last start is used";
    try {
        ValueVerdict verdict;
        values = ProfileDatabase(backupPath, Access::ReadWithoutLog).ReadAll(verdict);
        for (const std::string& key : verdict.failing) {
            values.erase(key);
        }
    } catch (const ProfileError&) {
        outcome = "there is no good copy, so a new one begins";
        std::error_code ignored;
        fs::rename(backupPath, UnusedAsidePath(backupPath), ignored);
    }
    Log::Error("The profile is damaged ({}) and is kept as {}; {}.", reason, asidePath, outcome);
    return values;
}

// A file that reads but would take no write: what it holds is played, and saved in a new file.
ProfileValues ProfileFile::CarryOver(ProfileValues values, const std::string& reason) {
    asidePath = UnusedAsidePath(path);
    rewriteAll = true;
    Log::Error(
        "The profile is damaged ({}) and is kept as {}; the values that it holds are "
        "carried over.",
        reason, asidePath);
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
            const std::string why = WhyUnwritable();
            reporter(
                Log::Level::Error,
                fmt::format("The profile {} cannot be saved ({}); play goes on and it is tried "
                            "again.",
                            path, why.empty() ? error.what() : why));
        }
        writer.reset();
        failing = true;
        rewriteAll = true;
        return false;
    }
    if (failing) {
        reporter(Log::Level::Warn, fmt::format("The profile {} is being saved again.", path));
    }
    failing = false;
    rewriteAll = false;
    return true;
}

// What the permissions say, where SQLite would only speak of a disk I/O error.
std::string ProfileFile::WhyUnwritable() const {
    const std::string folder = fs::path(path).parent_path().string();
    if (Files::Exists(path) && !IsWritable(path)) {
        return "the file is read-only; make it writable, or pass --profile FILE";
    }
    if (!IsWritable(folder)) {
        return fmt::format(
            "its folder {} is read-only, and the files beside the profile are written there; make "
            "it writable, or pass --profile FILE",
            folder);
    }
    return {};
}

void ProfileFile::Write(const ProfileValues& values, std::span<const std::string> changedKeys) {
    if (!writer) {
        Lock();
        if (!asidePath.empty()) {
            SetAside();
        }
        writer.emplace(path, Access::Write);
        LockTheFile();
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
