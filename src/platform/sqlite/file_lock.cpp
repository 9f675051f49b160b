#include "platform/sqlite/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {
namespace {

/// For reading alone if it cannot be written: that is for its owner to find out, and not a reason to refuse it here.
int openToLock(const std::filesystem::path& file) {
    // Closed on exec, so that a browser started by the game does not inherit the lock. Not blocked by a pipe.
    constexpr int flags = O_CLOEXEC | O_NONBLOCK;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        const int refusal = errno;
        descriptor = open(file.c_str(), O_RDONLY | flags);
        if (descriptor < 0) errno = refusal;
    }
    if (descriptor < 0) throw std::system_error(errno, std::generic_category());
    return descriptor;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file) : descriptor_(openToLock(file)) {
    struct stat status {};
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) return;
    close(descriptor_);
    throw std::runtime_error("it is not an ordinary file");
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

// Not a lock of the kind that SQLite takes, so that the two never meet.
bool FileLock::tryLock() {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    throw std::system_error(errno, std::generic_category());
}

} // namespace platform
