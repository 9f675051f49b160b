#pragma once

#include <cstdlib>
#include <string>

/// A figure that is small for a quick check, and that a long run by hand can raise.
inline int fromEnvironment(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}
