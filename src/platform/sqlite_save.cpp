#include "platform/sqlite_save.h"

#include <fmt/core.h>

#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The lock is on a file of its own, so that other programs can still read the save while the game runs.
FileLock claim(const fs::path& file) {
    FileLock lock(fs::weakly_canonical(file) += ".lock");
    if (!lock.tryLock()) {
        throw engine::SaveError(fmt::format("The save {} is in use by another copy of the game.", file.string()));
    }
    return lock;
}

/// SQLite takes a file of exactly one byte for an empty database.
bool isStrayByte(const fs::path& file) {
    std::error_code absent;
    return fs::file_size(file, absent) == 1;
}

} // namespace

SqliteSave::SqliteSave() : file_(":memory:"), database_(file_) {}

// The path is made absolute so that SQLite reads no special meaning into a name such as ":memory:".
SqliteSave::SqliteSave(const fs::path& file) try : file_(fs::absolute(file)), lock_(claim(file_)), database_(file_) {
    database_.setCheckpointOnClose(false);
} catch (const engine::SaveError&) {
    throw;
} catch (const std::runtime_error& error) {
    throw engine::SaveError(fmt::format("The save {} cannot be opened: {}.", file.string(), error.what()));
}

engine::SavedValues SqliteSave::load() {
    if (isStrayByte(file_)) throw damaged("file is not a database");
    try {
        if (!passesIntegrityCheck()) throw damaged("it fails the integrity check");
        if (openedForWriting_ && database_.readOnly()) throw damaged("its header is damaged");
        if (!database_.hasRows("SELECT 1 FROM sqlite_master")) return {};
        if (!database_.hasRows("SELECT 1 FROM pragma_table_info('prefs') WHERE name = 'key' AND pk = 1")) {
            throw damaged("it is another program's database");
        }
        return readTable();
    } catch (const DatabaseError& error) {
        if (error.meansDamage()) throw damaged(error.what());
        throw engine::SaveError(fmt::format("The save {} cannot be read: {}.", file_.string(), error.what()));
    }
}

// Only the full check compares the table with its index. Where they differ, commits succeed and are never read again.
bool SqliteSave::passesIntegrityCheck() {
    return !database_.hasRows("SELECT 1 FROM pragma_integrity_check WHERE integrity_check != 'ok'");
}

engine::SavedValues SqliteSave::readTable() {
    engine::SavedValues values;
    Statement rows = database_.prepare("SELECT key, value FROM prefs");
    while (rows.step()) {
        std::string key = rows.text(0);
        std::optional<engine::SavedValue> value = rows.value(1);
        if (!value) throw damaged(fmt::format("the key {} holds neither an integer nor text", key));
        values.emplace(std::move(key), std::move(*value));
    }
    return values;
}

void SqliteSave::commit(const engine::SaveChanges& changes) {
    try {
        if (!statements_) statements_ = prepareForWriting();
        write(changes);
    } catch (const DatabaseError& error) {
        database_.rollBack();
        throw engine::SaveError(fmt::format("The save {} cannot be written: {}.", file_.string(), error.what()),
                                error.what());
    }
}

SqliteSave::Statements SqliteSave::prepareForWriting() {
    database_.execute("PRAGMA journal_mode = WAL;"
                      "PRAGMA synchronous = FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    database_.setCheckpointOnClose(true);
    return {
        .begin = database_.prepare("BEGIN IMMEDIATE"),
        .put = database_.prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2"),
        .remove = database_.prepare("DELETE FROM prefs WHERE key = ?1"),
        .commit = database_.prepare("COMMIT"),
    };
}

void SqliteSave::write(const engine::SaveChanges& changes) {
    statements_->begin.run();
    if (changes.deleteAllFirst) database_.execute("DELETE FROM prefs");
    for (const auto& [key, value] : changes.entries) {
        if (value) {
            statements_->put.bindText(1, key).bindValue(2, *value).run();
        } else {
            statements_->remove.bindText(1, key).run();
        }
    }
    statements_->commit.run();
}

engine::SaveError SqliteSave::damaged(std::string_view reason) const {
    return engine::SaveError(
        fmt::format("The save {0} cannot be used: {1}. It has been left as it was. "
                    "To start afresh, move it away or delete it, with any {2}-wal and {2}-shm beside it.",
                    file_.string(), reason, file_.filename().string()));
}

} // namespace platform
