#pragma once

#include "engine/amount.h"
#include "engine/time.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// An amount that can be struck out, which is saved as "-".
using OptionalAmount = std::optional<Amount>;

/// Every key that the program declares, each with the slot it has in any Prefs.
class KeyRegistry {
public:
    /// What a saved value must look like for the game to start on it.
    enum class Form { Any, Integer, Amount, OptionalAmount };

    struct Entry {
        std::string name;
        Form form;
        std::optional<int> most; ///< For an amount that counts something, from 0 up to this.
    };

    static std::size_t declare(Entry entry);
    static const std::vector<Entry>& entries();
};

/// The keys that may carry a limit.
template <class T>
concept CountingKey = std::is_same_v<T, Amount> || std::is_same_v<T, OptionalAmount>;

/// A preference's name and type. Keys are declared at namespace scope, so that all are known before a save is read.
template <class T> class Key {
public:
    explicit Key(std::string name) : slot_(KeyRegistry::declare({std::move(name), form, {}})) {}
    /// An amount that counts something: a save in which it is below 0 or above `most` is refused.
    explicit Key(std::string name, int most) requires CountingKey<T>
        : slot_(KeyRegistry::declare({std::move(name), form, most})) {}

    std::size_t slot() const { return slot_; }

private:
    static constexpr KeyRegistry::Form form = std::is_same_v<T, int>              ? KeyRegistry::Form::Integer
                                              : std::is_same_v<T, Amount>         ? KeyRegistry::Form::Amount
                                              : std::is_same_v<T, OptionalAmount> ? KeyRegistry::Form::OptionalAmount
                                                                                  : KeyRegistry::Form::Any;
    std::size_t slot_;
};

using IntKey = Key<int>;
using AmountKey = Key<Amount>;
using TextKey = Key<std::string>;
using StampKey = Key<Timestamp>;

/// Numbered keys such as "price0" to "price28", indexed by that number.
template <class T> class KeyFamily {
public:
    KeyFamily(const std::string& prefix, int first, int last, const std::string& suffix = {}) : first_(first) {
        for (int number = first; number <= last; ++number) {
            keys_.emplace_back((prefix + std::to_string(number)).append(suffix));
        }
    }
    /// Amounts that count something, each from 0 up to `most`.
    KeyFamily(const std::string& prefix, int first, int last, int most) requires CountingKey<T> : first_(first) {
        for (int number = first; number <= last; ++number) keys_.emplace_back(prefix + std::to_string(number), most);
    }

    Key<T> operator[](int number) const { return keys_.at(static_cast<std::size_t>(number - first_)); }
    auto begin() const { return keys_.begin(); }
    auto end() const { return keys_.end(); }

private:
    int first_;
    std::vector<Key<T>> keys_;
};

using IntKeys = KeyFamily<int>;
using AmountKeys = KeyFamily<Amount>;

} // namespace engine
