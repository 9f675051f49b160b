/*
 * Checks how fitText breaks text into lines and picks a type size for a box. A made-up measure
 * replaces a real font: a text is as many ems wide as it has bytes, so the expected sizes can be
 * worked out by hand. Ten letters in a box 50 wide fit at 50 / 10 = 5.
 */
#include "platform/drawing/text_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLayout, WrapsAndShrinksUntilTheTextFits) {
    constexpr float em = 10;
    const auto oneEmEach = [](const std::string& text) { return static_cast<float>(text.size()); };
    const struct {
        const char* what;
        const char* text;
        engine::Vec2 box;
        std::vector<std::string> lines;
        float largestThatFits;
    } cases[]{
        {"room to spare", "ab cd", {500, 500}, {"ab cd"}, 10},
        {"wrapped", "ab cd ef", {50, 30}, {"ab cd", "ef"}, 10},
        {"its own line ends", "ab \n\n cd", {500, 500}, {"ab", "", "cd"}, 10},
        {"one line high", "abcde fghi", {20, 12}, {"abcde fghi"}, 2},
        {"one long word", "abcdefghij", {50, 500}, {"abcdefghij"}, 5},
        {"too many lines", "ab cd ef gh", {40, 21.2F}, {"ab cd", "ef gh"}, 8},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const platform::TextLayout layout = platform::fitText(example.text, em, example.box, oneEmEach);
        EXPECT_EQ(layout.lines, example.lines);
        EXPECT_LE(layout.em, example.largestThatFits);
        // A size up to 5% too small passes, so 8 allows anything above 7.6.
        EXPECT_GT(layout.em, example.largestThatFits * 0.95F);
    }
}

} // namespace
