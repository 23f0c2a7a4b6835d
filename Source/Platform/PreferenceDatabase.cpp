/*
 * Maps the preference table to rows of one SQLite table, whose value column has no declared type,
 * so integers, floats and texts come back as what they were. SQLite's result codes go through
 * Check, which turns failures into DatabaseError, except where a rollback or a close ignores them.
 * Write groups its rows into one transaction and reuses two statements prepared at opening.
 */
#include "Platform/PreferenceDatabase.h"

#include <sqlite3.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

namespace Cinder {
namespace {

constexpr int busyMilliseconds = 2000;

// The length comes from SQLite, so a text with a zero character inside is read whole. It must be
// asked for after the text, since fetching that may convert the value.
std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text == nullptr ? "" : std::string(text, sqlite3_column_bytes(row, column));
}

// Clamps instead of wrapping: a stored 3000000000 becomes the int 2147483647. `lowest` matters for
// floats, whose `min` is the smallest positive value.
template <class T, class Wide>
T Narrow(Wide value) {
    return static_cast<T>(std::clamp<Wide>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// A blob or NULL gives none, and ReadAll leaves that row out.
std::optional<PreferenceStore::Value> ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return Narrow<int>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return Narrow<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        default: return std::nullopt;
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

// SQLITE_STATIC means that SQLite keeps the pointer without copying, so the text must live until
// the statement has run. WriteRow steps and resets before it returns, while its caller still holds
// both texts.
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still hand back a connection. Owning it before the check gets it closed
    // when Check throws, and Check reads its message from it.
    connection.reset(opened);
    Check(result);
    // Another program that reads the file, a backup say, may lock it for a moment; that is waited out, not failed.
    sqlite3_busy_timeout(opened, busyMilliseconds);
    // SQLite may fall back to read-only when the file cannot be written. Refusing here, and not as
    // damage, keeps the store from moving a good file aside.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError("the file is read-only", false);

    // With FULL, the write-ahead log is synced at each commit, so a committed save outlasts a
    // power cut.
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    // Preparing needs the table to exist, so this follows its creation.
    replaceRow = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    deleteRow = Prepare("DELETE FROM preferences WHERE key = ?1");
}

PreferenceStore::Table PreferenceDatabase::ReadAll() {
    PreferenceStore::Table values;
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ValueAt(rows.get(), 1)) values.emplace(TextAt(rows.get(), 0), std::move(*value));
    }
    // The loop ends on any code but a row; this tells the normal end from an error, so a partial
    // table is not returned.
    Check(result);
    return values;
}

void PreferenceDatabase::Write(const PreferenceStore::KeySet& keys, const PreferenceStore::Table& values) {
    // Takes the write lock at once, so waiting for another program happens here and not halfway
    // through the rows.
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            // A key without a value is a deletion: keys {a, b} with values {a: 1} replace row a
            // and delete row b.
            WriteRow(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // SQLite may have done so already.
        throw;
    }
}

void PreferenceDatabase::WriteRow(const std::string& key, const PreferenceStore::Value* value) {
    sqlite3_stmt* statement = (value != nullptr ? replaceRow : deleteRow).get();
    Check(Bind(statement, 1, key));
    if (value != nullptr) Check(std::visit([statement](const auto& held) { return Bind(statement, 2, held); }, *value));
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));  // It repeats the step's error.
}

// The low byte of a code is its general kind: 266, a failed read, reduces to 10, SQLITE_IOERR.
void PreferenceDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    std::string message = sqlite3_errmsg(connection.get());
    // SQLite's words for a failed read or write leave out why, a full disk among the reasons; the system's say it.
    const int kind = result & 0xff;
    const int cause = sqlite3_system_errno(connection.get());
    if ((kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN) && cause != 0)
        message += fmt::format(" ({})", std::strerror(cause));
    // A file that opened for writing and then refuses it claims a format that this SQLite may only read, as a damaged
    // header does; an unwritable file or folder is refused when it opens.
    throw DatabaseError(message.c_str(), kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT || kind == SQLITE_READONLY);
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

PreferenceDatabase::Statement PreferenceDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

// SQLite refuses to close while statements are open. The connection is declared before both
// statements, so it is destroyed after them.
void PreferenceDatabase::Closer::operator()(sqlite3* opened) const {
    sqlite3_close(opened);
}

void PreferenceDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace Cinder
