#pragma once

#include <filesystem>

namespace platform {

/// An exclusive lock on an ordinary file, whatever path leads to it. It keeps no one from reading or writing the file,
/// and the system lifts it when the process ends, however it ends.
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

private:
    int descriptor_;
};

} // namespace platform
