#include "engine/store/profile_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/log.h"

namespace {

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
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// The game counts in 32 bits. A wider number, written by hand or by another program, reads as the
// nearest one that fits rather than as its low bits, which would turn a fortune into small change.
int WholeAt(sqlite3_stmt* row, int column, std::string_view key) {
    const sqlite3_int64 stored = sqlite3_column_int64(row, column);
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
        default:
            return TextAt(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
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

}  // namespace

void ProfileDatabase::Release::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void ProfileDatabase::Release::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

ProfileDatabase::ProfileDatabase(const std::string& path, Access access) {
    const std::string uri = UriOf(path) + UriOptionsFor(access);
    sqlite3* handle = nullptr;
    const int opened =
        sqlite3_open_v2(uri.c_str(), &handle,
                        SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection.reset(handle);
    Check(opened);

    // In this mode the log's index is kept in memory instead of in a third file.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (access == Access::Write) {
        Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    } else {
        Check(sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    }
}

bool ProfileDatabase::IsBlank() {
    return !NextRow(Prepare("SELECT 1 FROM sqlite_schema"));
}

ProfileValues ProfileDatabase::ReadAll() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (!NextRow(verdict) || TextAt(verdict.get(), 0) != "ok") {
        throw DamagedProfile("it fails the integrity check");
    }
    ProfileValues values;
    const Statement rows = Prepare("SELECT key, value FROM profile");
    while (NextRow(rows)) {
        std::string key = TextAt(rows.get(), 0);
        ProfileValue value = ValueAt(rows.get(), 1, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

bool ProfileDatabase::HasOwnShape() {
    const Statement kind = Prepare("SELECT type FROM sqlite_schema WHERE name = 'profile'");
    if (!NextRow(kind) || TextAt(kind.get(), 0) != "table") {
        return false;
    }
    // Columns as (name, place in the primary key), in their order.
    std::vector<std::pair<std::string, int>> columns;
    const Statement info = Prepare("SELECT name, pk FROM pragma_table_info('profile')");
    while (NextRow(info)) {
        columns.emplace_back(TextAt(info.get(), 0), sqlite3_column_int(info.get(), 1));
    }
    const std::vector<std::pair<std::string, int>> own = {{"key", 1}, {"value", 0}};
    return columns == own;
}

std::string ProfileDatabase::Snapshot() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) {
        throw ProfileError("it cannot be copied");
    }
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void ProfileDatabase::Begin() {
    Execute("BEGIN IMMEDIATE");
    if (put) {
        return;
    }
    // Made inside the first transaction, so that a file with the table has always been filled.
    Execute("CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    remove = Prepare("DELETE FROM profile WHERE key = ?1");
    put = Prepare("INSERT OR REPLACE INTO profile VALUES (?1, ?2)");
}

void ProfileDatabase::Put(std::string_view key, const ProfileValue& value) {
    Check(BindValue(put.get(), 2, value));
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
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void ProfileDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

bool ProfileDatabase::NextRow(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void ProfileDatabase::RunForKey(const Statement& statement, std::string_view key) {
    Check(BindText(statement.get(), 1, key));
    NextRow(statement);
    Check(sqlite3_reset(statement.get()));
}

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
