#include "platform/sqlite/database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>

namespace platform {
namespace {

/// Long enough to sit out another program's look at the file, and short enough not to freeze the game.
constexpr int busyMilliseconds = 250;

/// SQLite makes the files beside a save with the save's rights, and one that cannot be written stays so after the save
/// can be written again.
std::string whatIsReadOnly(sqlite3* connection) {
    const std::string save = sqlite3_db_filename(connection, "main");
    if (!save.empty() && access(save.c_str(), W_OK) == 0) {
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string beside = save + suffix;
            if (access(beside.c_str(), W_OK) != 0 && errno == EACCES) {
                return fmt::format("{} beside it is read-only", std::filesystem::path(beside).filename().string());
            }
        }
    }
    return "it or its folder is read-only";
}

std::string describeError(sqlite3* connection) {
    switch (sqlite3_errcode(connection)) {
    case SQLITE_BUSY: return "another program has it locked";
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY: return whatIsReadOnly(connection);
    case SQLITE_IOERR:
        // As when the file beside the save that readers share cannot be made.
        if (sqlite3_system_errno(connection) == ENOSPC) return "the disk is full";
        [[fallthrough]];
    default: return sqlite3_errmsg(connection);
    }
}

/// The path in full as an address that SQLite reads options from, with every character escaped that it could take for
/// a part of the address. The address names no host, so a path that begins with two slashes is not taken for one.
std::string addressAsItLies(const std::filesystem::path& file) {
    constexpr std::string_view plain = "/-._~";
    std::string address = "file://";
    for (const char each : file.native()) {
        const auto byte = static_cast<unsigned char>(each);
        if (std::isalnum(byte) != 0 || plain.find(each) != std::string_view::npos) {
            address += each;
        } else {
            address += fmt::format("%{:02X}", byte);
        }
    }
    return address + "?immutable=1";
}

} // namespace

DatabaseError::DatabaseError(sqlite3* connection)
    : std::runtime_error(describeError(connection)), code_(sqlite3_errcode(connection)) {}

// The statements are sound, so a plain error means that the tables are not as they were made.
bool DatabaseError::meansDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

Statement::Statement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

Statement& Statement::bindText(int parameter, std::string_view text) {
    sqlite3_bind_text(handle_.get(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
}

Statement& Statement::bindValue(int parameter, const engine::SavedValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return bindText(parameter, *text);
    sqlite3_bind_int64(handle_.get(), parameter, std::get<std::int64_t>(value));
    return *this;
}

bool Statement::step() {
    if (sqlite3_step(handle_.get()) == SQLITE_ROW) return true;
    // Resetting repeats the step's error, if it had one.
    if (sqlite3_reset(handle_.get()) != SQLITE_OK) {
        throw DatabaseError(sqlite3_db_handle(handle_.get()));
    }
    return false;
}

std::string Statement::text(int column) const {
    const unsigned char* const first = sqlite3_column_text(handle_.get(), column);
    return {first, first + sqlite3_column_bytes(handle_.get(), column)};
}

std::optional<engine::SavedValue> Statement::value(int column) const {
    switch (sqlite3_column_type(handle_.get(), column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle_.get(), column)};
    case SQLITE_TEXT: return text(column);
    default: return {};
    }
}

Database::Database(const std::filesystem::path& file, bool readAsItLies) : handle_(nullptr, sqlite3_close) {
    const std::string address = readAsItLies ? addressAsItLies(file) : file.string();
    const int mode = readAsItLies ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(address.c_str(), &handle, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    check(result);
    check(sqlite3_busy_timeout(handle, busyMilliseconds));
}

Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Database::execute(const char* sql) {
    check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::changes() const {
    return sqlite3_changes(handle_.get());
}

bool Database::readOnly() const {
    return sqlite3_db_readonly(handle_.get(), "main") == 1;
}

bool Database::hasMoved() const {
    int moved = 0;
    // A database in memory has no file to ask about.
    return sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

void Database::rollBack() noexcept {
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::setCheckpointOnClose(bool checkpoint) {
    check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr));
}

void Database::check(int result) const {
    if (result != SQLITE_OK) throw DatabaseError(handle_.get());
}

} // namespace platform
