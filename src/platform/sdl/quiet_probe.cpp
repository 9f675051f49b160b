/*
 * Points the process's standard error at /dev/null, and puts it back from a duplicate descriptor
 * on destruction.
 */
#include "platform/sdl/quiet_probe.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QuietProbe::QuietProbe() : standardError_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietProbe::~QuietProbe() {
    dup2(standardError_, STDERR_FILENO);
    close(standardError_);
}

} // namespace platform
