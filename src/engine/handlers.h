#pragma once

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
        if (!table_.emplace(name, std::move(handler)).second) {
            throw std::logic_error("two handlers are named " + std::string(name));
        }
    }

    const Handler& get(std::string_view name) const {
        const auto entry = table_.find(name);
        if (entry == table_.end()) throw std::invalid_argument("no handler is named " + std::string(name));
        return entry->second;
    }

    const Table& all() const { return table_; }

private:
    Table table_;
};

} // namespace engine
