#pragma once

#include "engine/geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TextLayout {
    /// From one baseline to the next, in ems.
    static constexpr float lineSpacing = 1.12F;

    std::vector<std::string> lines;
    float em; ///< Units.
};

/// Gives the width of some text in ems.
using Measure = std::function<float(const std::string&)>;

/// Breaks the text into lines at the largest size, up to `em`, at which it fits the box. Words are never split, and a
/// box that is one line high shrinks its text without wrapping it. A text of absurd length is cut short.
/// Lengths are in units.
TextLayout fitText(std::string_view text, float em, engine::Vec2 box, const Measure& measure);

} // namespace platform
