#include "platform/sqlite/row_digest.h"

namespace platform {
namespace {

/// A hash taken eight bytes at a time, whose end is mixed so that the sum of many is spread over all of its bits. It is
/// kept in saves, so it must never change.
class RowHash {
public:
    void add(std::string_view bytes) {
        while (bytes.size() >= 8) {
            add(word(bytes.substr(0, 8)));
            bytes.remove_prefix(8);
        }
        add(word(bytes) ^ bytes.size() << 59U);
    }
    void add(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x9e3779b97f4a7c15U;
        state_ ^= state_ >> 32U;
    }

    std::uint64_t end() const {
        std::uint64_t mixed = state_;
        for (const std::uint64_t multiplier : {0xff51afd7ed558ccdU, 0xc4ceb9fe1a85ec53U}) {
            mixed = (mixed ^ (mixed >> 33U)) * multiplier;
        }
        return mixed ^ (mixed >> 33U);
    }

private:
    /// The same on any machine.
    static std::uint64_t word(std::string_view bytes) {
        std::uint64_t word = 0;
        for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
            word |= std::uint64_t{static_cast<unsigned char>(bytes[byte])} << (8 * byte);
        }
        return word;
    }

    std::uint64_t state_ = 0x243f6a8885a308d3U;
};

std::uint64_t hashOf(std::string_view key, const engine::SavedValue& value) {
    RowHash hash;
    hash.add(key);
    // The type counts, so that 1 and "1" differ.
    hash.add(std::uint64_t{value.index()});
    if (const auto* text = std::get_if<std::string>(&value)) {
        hash.add(*text);
    } else {
        hash.add(static_cast<std::uint64_t>(std::get<std::int64_t>(value)));
    }
    return hash.end();
}

} // namespace

void RowDigest::set(std::string_view key, const std::optional<engine::SavedValue>& value) {
    auto row = rows_.find(key);
    if (row != rows_.end()) sum_ -= row->second;
    if (!value) {
        if (row != rows_.end()) rows_.erase(row);
        return;
    }
    if (row == rows_.end()) row = rows_.emplace(key, 0).first;
    row->second = hashOf(key, *value);
    sum_ += row->second;
}

void RowDigest::clear() {
    rows_.clear();
    sum_ = 0;
}

} // namespace platform
