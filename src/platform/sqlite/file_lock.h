#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace platform {

/// An exclusive lock on a file. The system lifts it when the process ends, however it ends.
class FileLock {
public:
    /// Creates the file if there is none. Throws std::system_error.
    explicit FileLock(const std::filesystem::path& file);

    /// Fails if another FileLock, in this process or any other, holds the file.
    bool tryLock();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
};

} // namespace platform
