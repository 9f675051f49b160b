#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace platform {

/// Keeps what is dear to make. A value tells its size through `bytes()`, and stays in place until the next `trim`.
template <class Key, class Value> class LruCache {
public:
    explicit LruCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    template <class Make> Value& get(const Key& key, Make make) {
        auto found = index_.find(key);
        if (found == index_.end()) {
            entries_.push_front({key, make()});
            bytes_ += entries_.front().value.bytes();
            found = index_.emplace(key, entries_.begin()).first;
        }
        entries_.splice(entries_.begin(), entries_, found->second);
        entries_.front().lastRound = round_;
        return entries_.front().value;
    }

    bool contains(const Key& key) const { return index_.contains(key); }
    /// Takes a value out, unless it has been used since the last trim.
    std::optional<Value> takeUnused(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end() || found->second->lastRound == round_) return {};
        std::optional<Value> value(std::move(found->second->value));
        bytes_ -= value->bytes();
        entries_.erase(found->second);
        index_.erase(found);
        return value;
    }
    /// Whether a value of that size would keep the cache within its budget.
    bool fits(std::size_t bytes) const { return bytes_ + bytes <= budget_; }

    /// Drops the least recently used values until the rest fit the budget. Those used since the last trim are spared:
    /// a frame that needs more than the budget must not make everything anew sixty times a second.
    void trim() {
        while (bytes_ > budget_ && entries_.back().lastRound != round_) {
            bytes_ -= entries_.back().value.bytes();
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        ++round_;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t lastRound = 0;
    };

    std::list<Entry> entries_; ///< The most recently used comes first.
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t round_ = 0;
};

} // namespace platform
