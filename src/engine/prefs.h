#pragma once

#include "engine/key.h"
#include "engine/saturated.h"
#include "engine/save_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The saved state, held in memory. An absent key reads as 0 or as empty text.
class Prefs {
public:
    /// Throws SaveError, leaving the store as it is, if a key holds a value that does not fit it.
    explicit Prefs(SaveStore& store);

    int get(IntKey key) const { return slots_[key.slot()].integer; }
    /// Whether a flag is exactly 1.
    bool isSet(IntKey key) const { return get(key) == 1; }
    const Amount& get(AmountKey key) const { return slots_[key.slot()].amount; }
    OptionalAmount get(Key<OptionalAmount> key) const { return parseAmount(text(key)); }
    /// None if the stamp is absent or unreadable.
    std::optional<Timestamp> get(StampKey key) const;
    /// Any key but an integer one, as it is saved.
    template <class T> const std::string& text(Key<T> key) const {
        static_assert(!std::is_same_v<T, int>);
        return slots_[key.slot()].asText();
    }

    void set(IntKey key, int value);
    void set(AmountKey key, const Amount& value);
    void set(Key<OptionalAmount> key, const OptionalAmount& value);
    void set(TextKey key, std::string_view value) { setText(key.slot(), value); }
    void set(StampKey key, Timestamp value);
    void fill(const IntKeys& keys, int value);
    /// Stops at the limits of an int.
    void add(IntKey key, std::int64_t step) { set(key, saturated(get(key) + step)); }
    void add(AmountKey key, const Amount& step);

    void deleteAll();

    /// Hands all that changed to the store in one piece. If that throws, the changes are kept for the next try.
    void commit();

    /// By name, for tools. `put` writes through to the store, and throws SaveError for an unusable value.
    SavedValues all() const;
    std::optional<SavedValue> find(std::string_view name) const;
    void put(const std::string& name, const std::optional<SavedValue>& value);

    /// The moment that a stamp of "0" stands for.
    static constexpr Timestamp stampOrigin{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

private:
    struct Slot {
        enum class Holds { Nothing, Integer, Text };

        Holds holds = Holds::Nothing;
        bool changed = false;
        int integer = 0;
        Amount amount;
        /// Money changes every frame and is rarely read as digits, so its text is made on demand.
        mutable bool textIsStale = false;
        mutable std::string text;

        const std::string& asText() const;
        std::optional<SavedValue> saved() const;
    };

    /// Takes a value in, or says what is wrong with it.
    std::optional<std::string> adopt(const std::string& name, const std::optional<SavedValue>& value);
    void setText(std::size_t slot, std::string_view value);
    void amountChanged(std::size_t slot);
    void markChanged(std::size_t slot, Slot::Holds holds);

    SaveStore& store_;
    std::vector<Slot> slots_;
    std::unordered_map<std::string_view, std::size_t> slotByName_;
    /// Saved keys that this program does not declare. They are left alone.
    SavedValues strangers_;
    std::vector<std::size_t> changed_;
    bool deleted_ = false;
};

} // namespace engine
