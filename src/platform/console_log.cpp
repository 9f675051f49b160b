/*
 * Puts a word for the severity before each message and sends it to standard error; levels other
 * than warning and error become info.
 */
#include "platform/console_log.h"

#include <iostream>

namespace platform {
namespace {

std::string_view prefix(engine::Log::Level level) {
    switch (level) {
    case engine::Log::Level::Warning: return "warning: ";
    case engine::Log::Level::Error: return "error: ";
    default: return "info: ";
    }
}

} // namespace

void ConsoleLog::write(Level level, std::string_view message) {
    std::cerr << prefix(level) << message << '\n';
}

} // namespace platform
