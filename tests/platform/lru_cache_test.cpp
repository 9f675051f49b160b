/*
 * Counts which entries a cache has to make anew, frame by frame, to show when trimming drops them.
 */
#include "platform/drawing/lru_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct OneByte {
    static std::size_t bytes() { return 1; }
};

TEST(LruCache, KeepsToItsBudgetButSparesTheLatestFrame) {
    platform::LruCache<char, OneByte> cache(2);
    const auto madeForFrame = [&](std::string_view keys) {
        std::string made;
        for (const char key : keys) {
            cache.get(key, [&] {
                made += key;
                return OneByte{};
            });
        }
        cache.trim();
        return made;
    };
    EXPECT_EQ(madeForFrame("abcd"), "abcd");
    EXPECT_EQ(madeForFrame("abcd"), "");
    EXPECT_EQ(madeForFrame("a"), "");
    // The frame with only a trimmed the cache to two entries, a and the recently used d, so b and
    // c are made again.
    EXPECT_EQ(madeForFrame("abcd"), "bc");
}

} // namespace
