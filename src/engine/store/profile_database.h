// One SQLite connection to a profile file: a single table of keys and values. It knows the file's
// format and nothing of locks, copies or recovery, which belong to ProfileFile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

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

// What the checks that every value is saved with say of a file's values.
struct ValueVerdict {
    // Keys whose key, type or value no longer matches the check it was saved with. A value with
    // no check (saved before there were checks, or by another program) gets one when it is next
    // saved.
    std::vector<std::string> failing;
    // The check that each of them was saved with, in the same order.
    std::vector<std::int64_t> savedSums;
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

    // The check that a value is saved with.
    static std::int64_t SumOf(std::string_view key, const ProfileValue& value);

    // Whether nothing was ever committed to the file.
    bool IsBlank();
    // Leaves the values whose checks fail in the result; the verdict names them.
    ProfileValues ReadAll(ValueVerdict& verdict);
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

    std::vector<std::pair<std::string, int>> Columns();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    bool NextRow(const Statement& statement);
    void RunForKey(const Statement& statement, std::string_view key);
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> connection;
    Statement put;
    Statement remove;
};
