/*
 * Keeps the settings as rows of one SQLite table and tells a damaged file from a disk in trouble.
 * load has to run before save, because it sets the locking and journal modes and makes the table.
 * Failures pass through check, which keeps the code and text of the last one; load judges the file
 * by that code, and hands over the rows it could read even when it finds damage. A save is one
 * transaction, and sync then forces the log to the disk.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>

namespace mirel {
namespace {

constexpr int kMaxValueBytes = 1 << 20;
/// Far more than the game ever stores; it ends the reading of a file that was made never to end.
constexpr int kMaxRows = 100'000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // On an error the statement stays null, so callers must test it before they step.
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The size is asked for after the text, since fetching the text may convert the value and
    // change its length.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row.get(), column))) : "";
}

Settings::Value valueAt(const Statement& row, int column)
{
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row.get(), column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row.get(), column);
    // A NULL ends here as well and becomes an empty text.
    default: return textAt(row, column);
    }
}

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(const std::string& value) const
    {
        // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the
        // statement has run.
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

/// As opposed to a disk that is full, failing or locked, which says nothing against the file.
bool meansDamage(int error)
{
    // SQLITE_ERROR covers a table with other columns than expected; SQLITE_TOOBIG a value over
    // kMaxValueBytes or a table that reaches kMaxRows.
    return error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR || error == SQLITE_TOOBIG;
}

} // namespace

SettingsStore::SettingsStore(const std::string& path) : database_(nullptr, sqlite3_close)
{
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    // SQLite usually gives a handle even when opening fails, and that one must be closed too, so
    // it is taken over before the check.
    database_.reset(database);
    if (!check(result))
        return;
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, kMaxValueBytes);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(database, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
}

SettingsStore::Contents SettingsStore::load()
{
    if (error_ != SQLITE_OK)
        return {};

    // With an exclusive lock the log needs no index file, so a store can be read on a full disk.
    Contents contents;
    // The locking mode must be set before the log is first used, or SQLite makes the index file
    // after all. With NORMAL a commit does not wait for the log to be synced, which is why sync
    // exists. Values are read before the integrity check, so they are at hand if it fails.
    if (run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
        readValues(contents.values) && isIntact()) {
        contents.health = Health::Sound;
    } else if (meansDamage(error_)) {
        contents.health = Health::Damaged;
        // A file that was cut short is refused whole, unless the reader says that it knows.
        if (contents.values.empty() && run("PRAGMA writable_schema = ON"))
            readValues(contents.values);
        // Closing would otherwise move the log into the damaged file and delete it; this way both
        // can be set aside as they were found.
        sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return contents;
}

bool SettingsStore::save(const Settings::Values& values, const std::set<std::string, std::less<>>& keys)
{
    const auto saveKey = [&](const std::string& key) {
        const auto found = values.find(key);
        // A null value stands for a key that was removed.
        return saveOne(key, found != values.end() ? &found->second : nullptr);
    };
    if (run("BEGIN") && std::ranges::all_of(keys, saveKey) && run("COMMIT"))
        return true;

    // Goes around check, so that error_ and problem_ still tell why the save failed.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SettingsStore::sync()
{
    // What is committed is in the log, or was synced when it left the log.
    sqlite3_file* log = nullptr;
    // If no log is open there is nothing to sync, and that counts as success.
    return check(sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log)) &&
           (!log || !log->pMethods || check(log->pMethods->xSync(log, SQLITE_SYNC_NORMAL)));
}

bool SettingsStore::check(int result)
{
    // SQLITE_DONE is how a finished statement reports success. A success does not clear error_,
    // which names the last failure rather than the last call.
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return true;
    error_ = result;
    problem_ = sqlite3_errstr(result);
    return false;
}

bool SettingsStore::run(const char* sql)
{
    return check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

bool SettingsStore::readValues(Settings::Values& values)
{
    const Statement row = prepare(database_.get(), "SELECT key, value FROM settings");
    if (!row)
        return check(sqlite3_errcode(database_.get()));

    for (int count = 0; count < kMaxRows; ++count) {
        if (const int result = sqlite3_step(row.get()); result != SQLITE_ROW)
            return check(result);
        // Rows go in as they are read, so those before a damaged spot are kept.
        values.insert_or_assign(textAt(row, 0), valueAt(row, 1));
    }
    // A table of 99'999 rows still ends inside the loop; with 100'000 the loop runs out first, and
    // load counts that as damage.
    return check(SQLITE_TOOBIG);
}

bool SettingsStore::isIntact()
{
    const Statement verdict = prepare(database_.get(), "PRAGMA quick_check(1)");
    if (!verdict || sqlite3_step(verdict.get()) != SQLITE_ROW)
        return check(sqlite3_errcode(database_.get()));
    // Any other text describes the first problem found. It becomes SQLITE_CORRUPT, so that load
    // sees damage.
    return textAt(verdict, 0) == "ok" || check(SQLITE_CORRUPT);
}

bool SettingsStore::saveOne(const std::string& key, const Settings::Value* value)
{
    const Statement statement = prepare(database_.get(), value ? "REPLACE INTO settings (key, value) VALUES (?, ?)"
                                                               : "DELETE FROM settings WHERE key = ?");
    if (!statement)
        return check(sqlite3_errcode(database_.get()));
    // The key is the first parameter of both statements, and only the REPLACE has a second.
    // Deleting a key that has no row succeeds.
    return check(Binder{statement.get(), 1}(key)) &&
           (!value || check(std::visit(Binder{statement.get(), 2}, *value))) && check(sqlite3_step(statement.get()));
}

} // namespace mirel
