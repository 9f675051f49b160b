/*
 * Keeps callbacks under unique names; bad or repeated names are refused when added, and unknown
 * ones when looked up.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// What buttons can be bound to, by name.
class Handlers {
public:
    using Handler = std::function<void()>;
    using Table = std::map<std::string, Handler, std::less<>>;

    void add(std::string_view name, Handler handler) {
        if (!isIdentifier(name)) throw std::logic_error("a handler cannot be named \"" + std::string(name) + '"');
        // An existing entry is not replaced by emplace, so the first handler stays in place when a
        // duplicate throws.
        if (!table_.emplace(name, std::move(handler)).second) {
            throw std::logic_error("two handlers are named " + std::string(name));
        }
    }

    const Handler& get(std::string_view name) const {
        const auto entry = table_.find(name);
        if (entry == table_.end()) throw std::invalid_argument("no handler is named " + std::string(name));
        // The reference points into the table and stays valid as further handlers are added.
        return entry->second;
    }

    const Table& all() const { return table_; }

private:
    static bool isIdentifier(std::string_view name) {
        // The character is taken as unsigned because std::isalnum is undefined for negative
        // values.
        const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        // "_open2" passes; "2open" and an empty name do not.
        return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
               std::ranges::all_of(name, fits);
    }

    Table table_;
};

} // namespace engine
