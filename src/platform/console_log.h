#pragma once

#include "engine/device.h"

namespace platform {

/// Writes each message as a line of standard error.
class ConsoleLog : public engine::Log {
public:
    void write(Level level, std::string_view message) override;
};

} // namespace platform
