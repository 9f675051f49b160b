#include "platform/sqlite/log_files.h"

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The index grows by this much at a time, so a reader has never used one that is shorter.
constexpr std::uintmax_t indexStep = 32768;

bool isThere(const fs::path& file) {
    std::error_code unknown;
    return fs::exists(fs::symlink_status(file, unknown));
}

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(file, absent);
    return absent ? 0 : size;
}

/// SQLite's files lie beside the file that a link leads to.
fs::path besideTarget(const fs::path& file, std::string_view suffix) {
    std::error_code unknown;
    fs::path target = fs::weakly_canonical(file, unknown);
    return (unknown ? fs::path(file) : target) += suffix;
}

} // namespace

LogFiles::LogFiles(const fs::path& database)
    : log_(besideTarget(database, "-wal")), index_(besideTarget(database, "-shm")), logWasThere_(isThere(log_)),
      indexWasThere_(isThere(index_)), journalWasThere_(isThere(besideTarget(database, "-journal"))) {}

LogFiles::~LogFiles() {
    if (logWasThere_ || indexWasThere_ || sizeOf(log_) != 0 || sizeOf(index_) >= indexStep) return;
    std::error_code unknown;
    fs::remove(log_, unknown);
    fs::remove(index_, unknown);
}

} // namespace platform
