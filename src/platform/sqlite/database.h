#pragma once

#include "engine/save_store.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// The last error of a connection. The commonest are put in plain words, and the others in SQLite's own.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(sqlite3* connection);

    /// Whether the fault lies in what the file holds, and not in the disk, the rights or another program.
    bool meansDamage() const;

private:
    int code_;
};

/// A prepared statement. It must not outlive its database.
class Statement {
public:
    /// Parameters count from 1. Text is not copied: it must last until the statement has run.
    Statement& bindText(int parameter, std::string_view text);
    Statement& bindValue(int parameter, const engine::SavedValue& value);

    /// Whether there is another row. After the last one, or after an error, the statement is ready to run again.
    bool step();
    /// For a statement that gives no rows.
    void run() { step(); }

    /// Columns count from 0.
    std::string text(int column) const;
    /// None if the column holds neither an integer nor text.
    std::optional<engine::SavedValue> value(int column) const;

private:
    friend class Database;

    explicit Statement(sqlite3_stmt* handle);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// A connection to SQLite. Whatever fails throws DatabaseError.
class Database {
public:
    /// Creates an empty file if there is none. One that is only read as it lies is never written, and SQLite makes no
    /// file beside it.
    explicit Database(const std::filesystem::path& file, bool readAsItLies = false);

    Statement prepare(const char* sql);
    void execute(const char* sql);
    bool hasRows(const char* query) { return prepare(query).step(); }
    /// The rows that the last statement inserted, changed or deleted.
    int changes() const;
    /// Either the system does not allow writing, or, once it has been read, the file's own header.
    bool readOnly() const;
    /// Whether the file has been deleted, or another put in its place, since it was opened.
    bool hasMoved() const;
    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;
    /// Whether closing folds the write-ahead log into the file.
    void setCheckpointOnClose(bool checkpoint);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace platform
