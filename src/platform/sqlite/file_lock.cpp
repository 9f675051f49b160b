#include "platform/sqlite/file_lock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

namespace platform {

// "e" closes the file on exec, so that a browser started by the game does not inherit the lock.
FileLock::FileLock(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "ae"), std::fclose) {
    if (!file_) throw std::system_error(errno, std::generic_category());
}

bool FileLock::tryLock() {
    if (flock(fileno(file_.get()), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw std::system_error(errno, std::generic_category());
}

} // namespace platform
