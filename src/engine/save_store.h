#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SavedValue = std::variant<std::int64_t, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

struct SaveChanges {
    struct Entry {
        std::string_view key;
        std::optional<SavedValue> value; ///< None removes the key.
    };

    bool deleteAllFirst = false;
    std::vector<Entry> entries;
};

/// The message is for the player.
class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& message, std::string cause = {})
        : std::runtime_error(message), cause_(std::move(cause)) {}

    /// Why a commit failed, in a few words.
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

/// Where preferences outlive the launch.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// Reads everything and changes nothing. Throws SaveError.
    virtual SavedValues load() = 0;
    /// Stores all of the changes or, throwing SaveError, none of them.
    virtual void commit(const SaveChanges& changes) = 0;
    /// The error for a save that cannot be used: names it, gives the reason and says how to start afresh.
    virtual SaveError damaged(std::string_view reason) const = 0;
};

} // namespace engine
