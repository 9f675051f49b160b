#pragma once

#include "engine/save_store.h"
#include "platform/sqlite/database.h"
#include "platform/sqlite/file_lock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The save as one SQLite table. Nothing is written before the first commit, so a refused file stays as it was.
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
        Statement put;
        Statement remove;
        Statement commit;
    };

    bool passesIntegrityCheck();
    engine::SavedValues readTable();
    Statements prepareForWriting();
    void write(const engine::SaveChanges& changes);

    std::filesystem::path file_;
    std::optional<FileLock> lock_;
    Database database_;
    bool openedForWriting_ = !database_.readOnly();
    std::optional<Statements> statements_;
};

} // namespace platform
