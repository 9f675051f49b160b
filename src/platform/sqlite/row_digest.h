#pragma once

#include "engine/save_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

/// The sum of a hash of each key with its value. A row that changes is taken out and put in again, so keeping the sum
/// up to date costs in proportion to the rows that change, and a row that changes by itself no longer adds up.
class RowDigest {
public:
    /// Puts a row in, in place of any of the same key, or takes it out.
    void set(std::string_view key, const std::optional<engine::SavedValue>& value);
    void clear();

    /// As SQLite holds it.
    std::int64_t sum() const { return static_cast<std::int64_t>(sum_); }

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::uint64_t, NameHash, std::equal_to<>> rows_;
    std::uint64_t sum_ = 0;
};

} // namespace platform
