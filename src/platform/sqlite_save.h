#pragma once

#include "engine/save_store.h"
#include "platform/sqlite/database.h"
#include "platform/sqlite/file_lock.h"
#include "platform/sqlite/log_files.h"
#include "platform/sqlite/row_digest.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The save as one SQLite table, with a digest of its rows that every commit brings up to date. Nothing is written
/// before the first commit, so a refused file stays as it was.
class SqliteSave : public engine::SaveStore {
public:
    /// In memory.
    SqliteSave();
    /// Throws engine::SaveError if the file cannot be opened, or if another copy of the game has it open.
    explicit SqliteSave(const std::filesystem::path& file);

    engine::SavedValues load() override;
    void commit(const engine::SaveChanges& changes) override;
    engine::SaveError damaged(std::string_view reason) const override;

private:
    struct Statements {
        Statement begin;
        Statement update;
        Statement insert;
        Statement remove;
        Statement commit;
    };

    bool passesIntegrityCheck();
    bool hasOnlyTheGamesTable();
    engine::SavedValues readTable();
    Statements prepareForWriting();
    void write(const engine::SaveChanges& changes);
    void put(std::string_view key, const engine::SavedValue& value);
    engine::SaveError notWritten(std::string_view cause) const;
    /// Says what is wrong with the save, that it was left as it was and what that means, and how to start afresh.
    engine::SaveError refused(std::string_view reason, std::string_view leftAsItWas, std::string_view cause) const;

    std::filesystem::path file_;
    /// Closed after the database: closing any other descriptor of the file would drop the locks that SQLite holds.
    std::optional<FileLock> lock_;
    /// Also closed after the database, to take away what it could not use.
    std::optional<LogFiles> logFiles_;
    Database database_;
    bool openedForWriting_ = !database_.readOnly();
    std::optional<Statements> statements_;
    /// Of what was last read, and what has been committed since. None until it has been read.
    std::optional<RowDigest> digest_;
};

} // namespace platform
