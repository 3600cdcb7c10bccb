// One SQLite connection to a profile file: a single table of keys and values. It knows the file's
// format and nothing of locks, copies or recovery, which belong to ProfileFile.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

using ProfileValue = std::variant<int, float, std::string>;

struct ProfileKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using ProfileValues =
    std::unordered_map<std::string, ProfileValue, ProfileKeyHash, std::equal_to<>>;

// The file could not be reached or written, and may well be sound.
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The file was reached, and is not a sound profile.
struct DamagedProfile : ProfileError {
    using ProfileError::ProfileError;
};

// Every operation throws ProfileError when it fails.
class ProfileDatabase {
public:
    enum class Access {
        Read,            // Leaves the file as it found it.
        ReadWithoutLog,  // Also works where no write-ahead log can be created, and ignores any.
        Write,           // Creates the file when it is missing.
    };

    ProfileDatabase(const std::string& path, Access access);

    // Whether nothing was ever committed to the file.
    bool IsBlank();
    ProfileValues ReadAll();
    // Whether the table is the one that this class writes. Another program, or a hand, may have
    // left one that reads well enough but takes no writes.
    bool HasOwnShape();

    // The bytes of a self-contained copy.
    std::string Snapshot();

    // A transaction that is not committed ends with the connection and leaves no trace.
    void Begin();
    void Put(std::string_view key, const ProfileValue& value);
    void Remove(std::string_view key);
    void RemoveAll();
    void Commit();

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool NextRow(const Statement& statement);
    void RunForKey(const Statement& statement, std::string_view key);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> connection;
    Statement put;
    Statement remove;
};
