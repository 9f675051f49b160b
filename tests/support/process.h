#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Another program, started with no shell. It does not outlive this object.
class Process {
public:
    using Command = std::vector<std::string>;

    explicit Process(const Command& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    /// Waits for the end. Gives the exit status, or minus the number of the signal that killed it.
    int wait();

    /// What it has written so far.
    std::string output() const { return read(output_); }
    std::string errors() const { return read(errors_); }

private:
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    static std::string read(const File& file);

    File output_{std::tmpfile(), std::fclose};
    File errors_{std::tmpfile(), std::fclose};
    pid_t id_;
    std::optional<int> result_;
};

/// Tries again and again, for longer than the slowest machine needs.
bool eventually(const std::function<bool()>& holds);
