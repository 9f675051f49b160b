#pragma once

#include <filesystem>

namespace platform {

/// An exclusive lock on an ordinary file, whatever path leads to it. It keeps no one from reading or writing the file,
/// and the system lifts it when the process ends, however it ends. It is on one byte far past any that SQLite locks or
/// reads, since on a network folder the system makes every kind of lock one over bytes of the file; and it belongs to
/// the open file, so that closing another descriptor of the file does not lift it.
class FileLock {
public:
    /// Creates the file if there is none, and nothing else. Throws std::system_error, or std::runtime_error for what is
    /// not an ordinary file.
    explicit FileLock(const std::filesystem::path& file);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

    /// Fails if another FileLock, in this process or any other, holds the file.
    bool tryLock();
    /// Whether the file could be opened for writing.
    bool writable() const { return writable_; }

private:
    int descriptor_;
    bool writable_;
};

} // namespace platform
