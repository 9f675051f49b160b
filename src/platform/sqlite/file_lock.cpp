#include "platform/sqlite/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform {
namespace {

/// SQLite locks bytes from 2^30 to 2^30 + 511, and a database never reaches this far.
constexpr off_t lockedByte = off_t{1} << 62;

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

FileLock::FileLock(const std::filesystem::path& file)
    : descriptor_(openToLock(file)), writable_((fcntl(descriptor_, F_GETFL) & O_ACCMODE) == O_RDWR) {
    struct stat status {};
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) return;
    close(descriptor_);
    throw std::runtime_error("it is not an ordinary file");
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), writable_(other.writable_) {}

FileLock::~FileLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

// A file that can only be read takes only a lock for reading. That keeps out a copy that could write, and a copy that
// could not is found by asking whether anyone else holds the byte.
bool FileLock::tryLock() {
    struct flock range {};
    range.l_type = writable_ ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = lockedByte;
    range.l_len = 1;
    if (fcntl(descriptor_, F_OFD_SETLK, &range) != 0) {
        if (errno == EAGAIN || errno == EACCES) return false;
        throw std::system_error(errno, std::generic_category());
    }
    if (writable_) return true;
    range.l_type = F_WRLCK;
    if (fcntl(descriptor_, F_OFD_GETLK, &range) != 0) throw std::system_error(errno, std::generic_category());
    return range.l_type == F_UNLCK;
}

} // namespace platform
