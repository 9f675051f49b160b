#include "platform/sqlite_save.h"

#include <fmt/core.h>

#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// As every version of the game has made it.
constexpr std::string_view table = "prefs(key TEXT PRIMARY KEY, value)";

/// A row of the table that holds no preference: the RowDigest of all the others. No key of the game has this name.
constexpr std::string_view digestKey = "saveDigest";

/// The lock is on the save itself, whatever path leads to it. Other programs can still read the file while the game
/// runs, and the game leaves no file of its own beside it.
FileLock claim(const fs::path& file) {
    FileLock lock(file);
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

// The path is made absolute so that SQLite reads no special meaning into a name such as ":memory:". A save that cannot
// be written, and that holds all that was written to it, is read as it lies: SQLite would make the log and its index
// with the save's rights, and an index that cannot be written would keep the save from being written after it is made
// writable again.
SqliteSave::SqliteSave(const fs::path& file) try
    : file_(fs::absolute(file)), lock_(claim(file_)), logFiles_(std::in_place, file_),
      database_(file_, !lock_->writable() && logFiles_->fileWasWhole()) {
    // Closing folds the log into the file. A killed game's is left as it is until the first commit. One that reading
    // makes is empty, and closing takes it away again.
    database_.setCheckpointOnClose(!logFiles_->logWasThere());
} catch (const engine::SaveError&) {
    throw;
} catch (const std::runtime_error& error) {
    throw engine::SaveError(fmt::format("The save {} cannot be opened: {}.", file.string(), error.what()));
}

engine::SavedValues SqliteSave::load() {
    digest_.reset();
    if (isStrayByte(file_)) throw damaged("file is not a database");
    try {
        if (!passesIntegrityCheck()) throw damaged("it fails the integrity check");
        if (openedForWriting_ && database_.readOnly()) throw damaged("its header is damaged");
        if (!database_.hasRows("SELECT 1 FROM sqlite_master")) {
            digest_.emplace();
            return {};
        }
        if (!database_.hasRows("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'")) {
            throw damaged("it is another program's database");
        }
        if (!hasOnlyTheGamesTable()) throw damaged("its tables are not as the game makes them");
        // The table takes a key of bytes beside a text key of the same name, and reading both as text would keep the
        // value of one and add up the other. Text keys are never twins.
        if (database_.hasRows("SELECT 1 FROM prefs WHERE typeof(key) != 'text'")) {
            throw damaged("one of its keys is not text");
        }
        return readTable();
    } catch (const DatabaseError& error) {
        if (error.meansDamage()) throw damaged(error.what());
        throw engine::SaveError(fmt::format("The save {} cannot be read: {}.", file_.string(), error.what()),
                                error.what());
    }
}

// Only the full check compares the table with its index. Where they differ, commits succeed and are never read again.
bool SqliteSave::passesIntegrityCheck() {
    return !database_.hasRows("SELECT 1 FROM pragma_integrity_check WHERE integrity_check != 'ok'");
}

// Anything more or other, down to a column's type or a trigger, changes what a commit does.
bool SqliteSave::hasOnlyTheGamesTable() {
    const std::string statement = fmt::format("CREATE TABLE {}", table); // As SQLite keeps it.
    Statement others = database_.prepare("SELECT type, name, tbl_name, sql FROM sqlite_master EXCEPT "
                                         "VALUES('table', 'prefs', 'prefs', ?1), "
                                         "('index', 'sqlite_autoindex_prefs_1', 'prefs', NULL)");
    return !others.bindText(1, statement).step();
}

engine::SavedValues SqliteSave::readTable() {
    engine::SavedValues values;
    RowDigest digest;
    bool hasDigest = false;
    std::optional<engine::SavedValue> kept;
    Statement rows = database_.prepare("SELECT key, value FROM prefs");
    while (rows.step()) {
        std::string key = rows.text(0);
        std::optional<engine::SavedValue> value = rows.value(1);
        if (key == digestKey) {
            hasDigest = true;
            kept = std::move(value);
            continue;
        }
        if (!value) throw damaged(fmt::format("the key {} holds neither an integer nor text", key));
        digest.set(key, value);
        values.emplace(std::move(key), std::move(*value));
    }
    // A save of an earlier version has none until its first commit, and that version does not bring it up to date.
    if (hasDigest && kept != engine::SavedValue(digest.sum())) {
        // In short on the warning of a game that plays on.
        throw refused("it has been changed by another program or by an earlier version of the game, or it is damaged",
                      "It has been left as it was, so an earlier version that wrote it still opens it.",
                      "it has been changed or damaged");
    }
    digest_ = std::move(digest);
    return values;
}

void SqliteSave::commit(const engine::SaveChanges& changes) {
    // SQLite would go on writing to a file that nobody will read again.
    if (database_.hasMoved()) throw notWritten("it has been moved or deleted");
    if (!digest_) load();
    try {
        if (!statements_) statements_ = prepareForWriting();
        write(changes);
    } catch (const DatabaseError& error) {
        database_.rollBack();
        // The next commit reads it again.
        digest_.reset();
        throw notWritten(error.what());
    }
}

SqliteSave::Statements SqliteSave::prepareForWriting() {
    database_.execute(
        fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE IF NOT EXISTS {}", table)
            .c_str());
    database_.setCheckpointOnClose(true);
    return {
        .begin = database_.prepare("BEGIN IMMEDIATE"),
        .update = database_.prepare("UPDATE prefs SET value = ?2 WHERE key = ?1"),
        .insert = database_.prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2)"),
        .remove = database_.prepare("DELETE FROM prefs WHERE key = ?1"),
        .commit = database_.prepare("COMMIT"),
    };
}

void SqliteSave::write(const engine::SaveChanges& changes) {
    statements_->begin.run();
    if (changes.deleteAllFirst) {
        database_.execute("DELETE FROM prefs");
        digest_->clear();
    }
    for (const auto& [key, value] : changes.entries) {
        if (key == digestKey) continue;
        if (value) {
            put(key, *value);
        } else {
            statements_->remove.bindText(1, key).run();
        }
        digest_->set(key, value);
    }
    put(digestKey, digest_->sum());
    statements_->commit.run();
}

// Most commits change keys that are there already, and this is the quickest way to do so.
void SqliteSave::put(std::string_view key, const engine::SavedValue& value) {
    statements_->update.bindText(1, key).bindValue(2, value).run();
    if (database_.changes() == 0) statements_->insert.bindText(1, key).bindValue(2, value).run();
}

engine::SaveError SqliteSave::notWritten(std::string_view cause) const {
    return engine::SaveError(fmt::format("The save {} cannot be written: {}.", file_.string(), cause),
                             std::string(cause));
}

engine::SaveError SqliteSave::damaged(std::string_view reason) const {
    return refused(reason, "It has been left as it was.", reason);
}

engine::SaveError SqliteSave::refused(std::string_view reason, std::string_view leftAsItWas,
                                      std::string_view cause) const {
    return engine::SaveError(
        fmt::format("The save {0} cannot be used: {1}. {2} "
                    "To start afresh, move it away or delete it, with any {3}-wal and {3}-shm beside it.",
                    file_.string(), reason, leftAsItWas, file_.filename().string()),
        std::string(cause));
}

} // namespace platform
