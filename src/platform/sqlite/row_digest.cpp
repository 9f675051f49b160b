#include "platform/sqlite/row_digest.h"

namespace platform {
namespace {

/// 64-bit FNV-1a, whose end is mixed so that the sum of many hashes is spread over all of its bits. It is kept in
/// saves, so it must never change.
class RowHash {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            state_ = (state_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        }
    }
    void add(std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) state_ = (state_ ^ ((number >> shift) & 0xff)) * 0x100000001b3;
    }

    std::uint64_t end() const {
        std::uint64_t mixed = state_;
        for (const std::uint64_t multiplier : {0xff51afd7ed558ccdU, 0xc4ceb9fe1a85ec53U}) {
            mixed = (mixed ^ (mixed >> 33)) * multiplier;
        }
        return mixed ^ (mixed >> 33);
    }

private:
    std::uint64_t state_ = 0xcbf29ce484222325;
};

std::uint64_t hashOf(std::string_view key, const engine::SavedValue& value) {
    RowHash hash;
    hash.add(key.size());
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
