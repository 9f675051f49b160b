/*
 * Parses a TOML file and lays its values over a set of defaults, checking keys and types on the
 * way. After readSettings has turned away folders and special files, readDocument sends each
 * top-level key to readFlag or to readTable, which is handed the reader for its values. Unknown
 * keys and unfit values end in refuse, whose parse_error readSettings catches and rethrows with
 * the place in the file. One fault rejects the whole file, so a caller never receives half-applied
 * settings.
 */
#include "platform/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <stdexcept>

namespace platform {
namespace {

/// Of the same type as a fault in the syntax, so that both are reported alike.
[[noreturn]] void refuse(const toml::key& key, std::string_view fault) {
    // The key's own source position goes along, which is how the final message gets its line
    // number.
    throw toml::parse_error(fmt::format("'{}' {}", key.str(), fault).c_str(), key.source());
}

bool isWebAddress(std::string_view text) {
    const auto follows = [text](std::string_view scheme) { return text.starts_with(scheme) && text != scheme; };
    return follows("http://") || follows("https://");
}

bool readFlag(const toml::key& key, const toml::node& value) {
    if (!value.is_boolean()) refuse(key, "must be true or false");
    return value.ref<bool>();
}

std::string readText(const toml::key& key, const toml::node& value) {
    if (!value.is_string()) refuse(key, "must be text in quotes");
    return value.ref<std::string>();
}

std::string readLink(const toml::key& key, const toml::node& value) {
    std::string address = readText(key, value);
    if (!isWebAddress(address)) refuse(key, "must be an http:// or https:// address");
    return address;
}

void readTable(const toml::key& name, const toml::node& table, auto readValue, engine::Settings::Table& settings) {
    if (!table.is_table()) refuse(name, "must be a table");
    for (const auto& [key, value] : *table.as_table()) {
        // Keys are looked up and never added, so a misspelt one is reported, and those that the
        // file omits keep their defaults.
        const auto setting = settings.find(key.str());
        if (setting == settings.end()) refuse(key, fmt::format("is not a setting under [{}]", name.str()));
        setting->second = readValue(key, value);
    }
}

void readDocument(const toml::table& document, engine::Settings& settings) {
    for (const auto& [key, value] : document) {
        if (key == "test_mode") {
            settings.testMode = readFlag(key, value);
        } else if (key == "ads") {
            readTable(key, value, readText, settings.ads);
        } else if (key == "links") {
            readTable(key, value, readLink, settings.links);
        } else {
            refuse(key, "is not a setting");
        }
    }
}

} // namespace

engine::Settings readSettings(const std::filesystem::path& file, engine::Settings defaults) {
    namespace fs = std::filesystem;
    // Reading a pipe or a device might never end. A file that cannot be reached is left to the parser to report.
    std::error_code unreachable;
    const fs::file_status status = fs::status(file, unreachable);
    if (fs::is_directory(status)) throw std::runtime_error(file.string() + ": is a folder, not a file");
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw std::runtime_error(file.string() + ": is not an ordinary file");
    }
    try {
        readDocument(toml::parse_file(file.string()), defaults);
        return defaults;
    } catch (const toml::parse_error& error) {
        // A file that cannot be opened has no line to point at.
        const auto line = error.source().begin.line;
        const std::string place = line == 0 ? file.string() : fmt::format("{}:{}", file.string(), line);
        throw std::runtime_error(fmt::format("{}: {}", place, error.description()));
    }
}

} // namespace platform
