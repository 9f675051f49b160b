#pragma once

#include <map>
#include <string>

namespace engine {

/// What the settings file can change. The tables hold every key that is allowed; an unset one is empty.
struct Settings {
    using Table = std::map<std::string, std::string, std::less<>>;

    bool testMode = false;
    Table ads;
    Table links;
};

} // namespace engine
