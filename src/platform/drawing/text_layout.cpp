#include "platform/drawing/text_layout.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// Shrinking by steps keeps a counter's size steady while its digits change.
constexpr float shrinkStep = 0.96F;
/// In units. It ends the search for a box that nothing fits.
constexpr float smallestEm = 1;
/// In ems: a lower box counts as one line high.
constexpr float heightToWrap = 1.5F * TextLayout::lineSpacing;

/// In bytes. No box shows this much legibly, and a line without a limit would outgrow any bitmap.
constexpr std::size_t longestText = 400;

std::string shortened(std::string_view text) {
    if (text.size() <= longestText) return std::string(text);
    const auto continuesACharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    std::size_t end = longestText;
    while (end > 0 && continuesACharacter(text[end])) --end;
    return std::string(text.substr(0, end)) + "…";
}

/// A word, or a line of them.
struct Run {
    std::string text;
    float width = 0; ///< Ems.
};

using Paragraph = std::vector<Run>;

std::vector<Paragraph> splitIntoWords(std::string_view text, const Measure& measure) {
    std::vector<Paragraph> paragraphs(1);
    while (!text.empty()) {
        const std::string word(text.substr(0, text.find_first_of(" \n")));
        if (!word.empty()) paragraphs.back().push_back({word, measure(word)});
        if (text.front() == '\n') paragraphs.emplace_back();
        text.remove_prefix(word.empty() ? 1 : word.size());
    }
    return paragraphs;
}

std::vector<Run> wrap(const std::vector<Paragraph>& paragraphs, float space, float width) {
    std::vector<Run> lines;
    for (const Paragraph& words : paragraphs) {
        lines.emplace_back();
        for (const Run& word : words) {
            Run& line = lines.back();
            if (line.text.empty()) {
                line = word;
            } else if (line.width + space + word.width <= width) {
                line.text.append(" ").append(word.text);
                line.width += space + word.width;
            } else {
                lines.push_back(word);
            }
        }
    }
    return lines;
}

bool fits(const std::vector<Run>& lines, engine::Vec2 room) {
    const float height = 1 + (static_cast<float>(lines.size()) - 1) * TextLayout::lineSpacing;
    return height <= room.y && std::ranges::all_of(lines, [&](const Run& line) { return line.width <= room.x; });
}

} // namespace

TextLayout fitText(std::string_view text, float em, engine::Vec2 box, const Measure& measure) {
    const std::vector<Paragraph> paragraphs = splitIntoWords(shortened(text), measure);
    const float space = measure(" ");
    const float wrapWidth = box.y >= heightToWrap * em ? box.x : std::numeric_limits<float>::infinity();

    std::vector<Run> lines = wrap(paragraphs, space, wrapWidth / em);
    while (!fits(lines, {box.x / em, box.y / em}) && em > smallestEm) {
        em *= shrinkStep;
        lines = wrap(paragraphs, space, wrapWidth / em);
    }

    TextLayout layout{{}, em};
    for (Run& line : lines) layout.lines.push_back(std::move(line.text));
    return layout;
}

} // namespace platform
