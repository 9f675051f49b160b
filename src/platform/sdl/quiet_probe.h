#pragma once

namespace platform {

/// Shuts standard error for as long as it lives. SDL tries one driver after another, and the system libraries behind
/// those that fail complain there at length, burying the one line that the player needs.
class QuietProbe {
public:
    QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;
    ~QuietProbe();

private:
    int standardError_;
};

} // namespace platform
