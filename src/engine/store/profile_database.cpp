/*
 * Reads and writes a profile through one SQLite connection, storing beside each value a checksum
 * of its key, type and bytes. A write runs Begin, then Put, Remove or RemoveAll, then Commit; the
 * first Begin also creates the table and prepares the statements that Put and Remove reuse.
 * ReadAll computes the checksums again and lists mismatches in the verdict, but still returns
 * those values. Check turns SQLite's failure codes into DamagedProfile or ProfileError.
 */
#include "engine/store/profile_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace {

// In a URI, SQLite ends the path at '?' or '#' and decodes '%', so these three are escaped: "a#1"
// becomes "file:a%231".
std::string UriOf(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        const bool reserved = c == '%' || c == '?' || c == '#';
        uri += reserved ? fmt::format("%{:02X}", c) : std::string(1, c);
    }
    return uri;
}

// The caller holds the profile's own lock, so a reader can do without SQLite's, which it could
// not take on a read-only disk.
const char* UriOptionsFor(ProfileDatabase::Access access) {
    switch (access) {
        case ProfileDatabase::Access::Read:
            // Unlike rwc, rw fails on a missing file instead of creating it.
            return "?mode=rw&vfs=unix-none";
        case ProfileDatabase::Access::ReadWithoutLog:
            return "?mode=ro&immutable=1";
        case ProfileDatabase::Access::Write:
            break;
    }
    return "?mode=rwc";
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted form. Passing the size keeps embedded zero bytes.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The game counts in 32 bits. A wider number, written by hand or by another program, reads as the
// nearest one that fits rather than as its low bits, which would turn a fortune into small change.
int WholeAt(sqlite3_stmt* row, int column, std::string_view key) {
    const sqlite3_int64 stored = sqlite3_column_int64(row, column);
    // For example, 3000000000 reads as 2147483647, where its low 32 bits would give -1294967296.
    const sqlite3_int64 fitted = std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max());
    if (fitted != stored) {
        Log::Warn("The profile's \"{}\" holds {}, which is out of range; it reads as {}.", key,
                  stored, fitted);
    }
    return static_cast<int>(fitted);
}

ProfileValue ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return WholeAt(row, column, key);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // How SQLite keeps a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        // Text and blobs both end here, so a blob's bytes come back as a string.
        default:
            return TextAt(row, column);
    }
}

// A value's check: FNV-1a over its key, its SQLite type and its bytes as SQLite keeps them, so
// that one flipped bit in a key, a type or a value shows.
class ValueSum {
public:
    ValueSum(std::string_view key, int type) {
        // The length goes in first, so that the end of the key is fixed and its bytes cannot pass
        // for those that follow. It is widened to 64 bits so that the sum does not depend on the
        // size of size_t.
        const std::uint64_t length = key.size();
        Add({reinterpret_cast<const char*>(&length), sizeof length});
        Add(key);
        const auto kind = static_cast<char>(type);
        Add({&kind, 1});
    }
    ValueSum& Add(std::string_view bytes) {
        for (const char byte : bytes) {
            // Without the cast, a negative char would be sign-extended and disturb the upper 56
            // bits too.
            sum = (sum ^ static_cast<unsigned char>(byte)) * PRIME;
        }
        return *this;
    }
    template <class Number>
    ValueSum& AddNumber(Number number) {
        return Add({reinterpret_cast<const char*>(&number), sizeof number});
    }
    // SQLite's integers are signed, so the same 64 bits are stored as they are and may read as a
    // negative number.
    sqlite3_int64 Value() const { return std::bit_cast<sqlite3_int64>(sum); }

private:
    static constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t sum = 0xcbf29ce484222325;
};

// Read before anything else of the column, which could convert it.
sqlite3_int64 SumAt(sqlite3_stmt* row, int column, std::string_view key) {
    const int type = sqlite3_column_type(row, column);
    ValueSum sum(key, type);
    switch (type) {
        case SQLITE_INTEGER:
            return sum.AddNumber(sqlite3_column_int64(row, column)).Value();
        case SQLITE_FLOAT:
            return sum.AddNumber(sqlite3_column_double(row, column)).Value();
        case SQLITE_NULL:
            return sum.Value();
        default: {
            const void* bytes = type == SQLITE_BLOB ? sqlite3_column_blob(row, column)
                                                    : sqlite3_column_text(row, column);
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, column));
            // An empty blob comes back as a null pointer and adds no bytes.
            return sum.Add({static_cast<const char*>(bytes), bytes ? size : 0}).Value();
        }
    }
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLite binds a null pointer as NULL, and an empty view may hold one; the literal keeps empty
    // text as text, the type that SumOf counted. SQLITE_STATIC makes no copy, so the text must
    // outlive the run of the statement.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const ProfileValue& value) {
    if (const int* whole = std::get_if<int>(&value)) {
        return sqlite3_bind_int(statement, index, *whole);
    }
    if (const float* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    return BindText(statement, index, std::get<std::string>(value));
}

// Columns as (name, place in the primary key), in their order. Files from before the checks, and
// ones that another program made, lack the third, and their values are taken unchecked.
const std::vector<std::pair<std::string, int>> UNCHECKED_SHAPE = {{"key", 1}, {"value", 0}};
const std::vector<std::pair<std::string, int>> CHECKED_SHAPE = {
    {"key", 1}, {"value", 0}, {"sum", 0}};

}  // namespace

void ProfileDatabase::Release::operator()(sqlite3* handle) const {
    // If statements are still open, close_v2 puts off the closing until the last one is finalized,
    // where plain close would refuse.
    sqlite3_close_v2(handle);
}

void ProfileDatabase::Release::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

ProfileDatabase::ProfileDatabase(const std::string& path, Access access) {
    const std::string uri = UriOf(path) + UriOptionsFor(access);
    sqlite3* handle = nullptr;
    // These flags are the widest access that a URI mode may ask for; the mode then narrows it.
    const int opened =
        sqlite3_open_v2(uri.c_str(), &handle,
                        SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check, so
    // that it gets closed and Check can read its message.
    connection.reset(handle);
    Check(opened);

    // In this mode the log's index is kept in memory instead of in a third file.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (access == Access::Write) {
        // The locking mode has to be set before the log is first used, or SQLite would create the
        // index file after all. With NORMAL, a power cut may undo the latest commits but does not
        // corrupt the database.
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    } else {
        // Closing the last connection normally moves the log into the main file and deletes it,
        // which a reader must not do.
        Check(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    }
}

bool ProfileDatabase::IsBlank() {
    return !NextRow(Prepare("SELECT 1 FROM sqlite_schema"));
}

// As the value will stand in the file: SQLite keeps a NaN as NULL.
std::int64_t ProfileDatabase::SumOf(std::string_view key, const ProfileValue& value) {
    // Each branch must feed the same bytes that SumAt reads back, or a sound value would be
    // reported as failing. Hence an int is widened to 64 bits and a float to a double.
    if (const int* whole = std::get_if<int>(&value)) {
        return ValueSum(key, SQLITE_INTEGER).AddNumber(static_cast<sqlite3_int64>(*whole)).Value();
    }
    if (const float* real = std::get_if<float>(&value)) {
        if (std::isnan(*real)) {
            return ValueSum(key, SQLITE_NULL).Value();
        }
        return ValueSum(key, SQLITE_FLOAT).AddNumber(static_cast<double>(*real)).Value();
    }
    return ValueSum(key, SQLITE_TEXT).Add(std::get<std::string>(value)).Value();
}

ProfileValues ProfileDatabase::ReadAll(ValueVerdict& verdict) {
    // A sound file gives the single row "ok". The 1 stops the search at the first problem, which
    // is enough to reject the file.
    const Statement verdictOfFile = Prepare("PRAGMA integrity_check(1)");
    if (!NextRow(verdictOfFile) || TextAt(verdictOfFile.get(), 0) != "ok") {
        throw DamagedProfile("it fails the integrity check");
    }
    verdict = {};
    const bool checked = Columns() == CHECKED_SHAPE;
    ProfileValues values;
    const Statement rows =
        Prepare(checked ? "SELECT key, value, sum FROM profile" : "SELECT key, value FROM profile");
    while (NextRow(rows)) {
        std::string key = TextAt(rows.get(), 0);
        const sqlite3_int64 sum = SumAt(rows.get(), 1, key);
        // Rows that were there before Begin added the column hold NULL in it and count as
        // unchecked.
        const bool hasSum = checked && sqlite3_column_type(rows.get(), 2) != SQLITE_NULL;
        if (hasSum && sqlite3_column_int64(rows.get(), 2) != sum) {
            verdict.failing.push_back(key);
            verdict.savedSums.push_back(sqlite3_column_int64(rows.get(), 2));
        }
        ProfileValue value = ValueAt(rows.get(), 1, key);
        // The key is moved only here, after the verdict has taken its copy. Should two rows give
        // the same key, emplace keeps the first.
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

std::vector<std::pair<std::string, int>> ProfileDatabase::Columns() {
    std::vector<std::pair<std::string, int>> columns;
    const Statement kind = Prepare("SELECT type FROM sqlite_schema WHERE name = 'profile'");
    // A missing table, or a view of that name, gives an empty list, which equals neither shape.
    if (!NextRow(kind) || TextAt(kind.get(), 0) != "table") {
        return columns;
    }
    const Statement info = Prepare("SELECT name, pk FROM pragma_table_info('profile')");
    while (NextRow(info)) {
        columns.emplace_back(TextAt(info.get(), 0), sqlite3_column_int(info.get(), 1));
    }
    return columns;
}

bool ProfileDatabase::HasOwnShape() {
    const std::vector<std::pair<std::string, int>> columns = Columns();
    // Names, order and key places must all match, because Put fills the columns by position. The
    // unchecked shape passes too, since Begin adds its missing column.
    return columns == CHECKED_SHAPE || columns == UNCHECKED_SHAPE;
}

std::string ProfileDatabase::Snapshot() {
    sqlite3_int64 size = 0;
    // With flags of 0, SQLite allocates the copy itself, and sqlite3_free has to release it.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) {
        throw ProfileError("it cannot be copied");
    }
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void ProfileDatabase::Begin() {
    // IMMEDIATE takes the write lock now, so a competing writer makes Begin fail rather than a
    // later Put.
    Execute("BEGIN IMMEDIATE");
    // As put is assigned last, it is set only once the table and both statements are ready; later
    // transactions skip the setup.
    if (put) {
        return;
    }
    // Made inside the first transaction, so that a file with the table has always been filled.
    Execute(
        "CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value, sum INTEGER) "
        "WITHOUT ROWID");
    if (Columns() == UNCHECKED_SHAPE) {
        Execute("ALTER TABLE profile ADD COLUMN sum INTEGER");
    }
    remove = Prepare("DELETE FROM profile WHERE key = ?1");
    put = Prepare("INSERT OR REPLACE INTO profile VALUES (?1, ?2, ?3)");
}

void ProfileDatabase::Put(std::string_view key, const ProfileValue& value) {
    // The value and its sum are bound here, the key in RunForKey, which then runs the statement.
    Check(BindValue(put.get(), 2, value));
    Check(sqlite3_bind_int64(put.get(), 3, SumOf(key, value)));
    RunForKey(put, key);
}

void ProfileDatabase::Remove(std::string_view key) {
    RunForKey(remove, key);
}

void ProfileDatabase::RemoveAll() {
    Execute("DELETE FROM profile");
}

void ProfileDatabase::Commit() {
    Execute("COMMIT");
}

ProfileDatabase::Statement ProfileDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // On failure SQLite leaves the statement null, so throwing before it is wrapped leaks nothing.
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void ProfileDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

bool ProfileDatabase::NextRow(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    // False means that the rows have run out; a failure has already thrown, so it cannot pass for
    // the end of the table.
    return result == SQLITE_ROW;
}

void ProfileDatabase::RunForKey(const Statement& statement, std::string_view key) {
    Check(BindText(statement.get(), 1, key));
    NextRow(statement);
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
    // readies it for the next key.
    Check(sqlite3_reset(statement.get()));
}

// Extended result codes are off by default, so variants such as SQLITE_CORRUPT_INDEX arrive here
// as plain SQLITE_CORRUPT. Since DamagedProfile derives from ProfileError, a caller that tells
// them apart must catch it first.
void ProfileDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so a plain error means that the file lacks our table.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedProfile(sqlite3_errmsg(connection.get()));
    }
    throw ProfileError(sqlite3_errstr(result));
}
