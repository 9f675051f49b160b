/*
 * Fits the game to the device once per call: memory picks a quality level, and the screen's width
 * divided by its height picks a panel scale and, for some shapes, new icon places. layoutFor()
 * tests from special cases to general ones, so the order of its lines matters.
 */
#include "game/core/display.h"

#include <array>
#include <optional>

namespace game {
namespace {

using engine::Vec2;

struct Layout {
    std::optional<Vec2> scale; ///< None leaves it as the scene has it.
    bool tall = false;
};

// Rows ending in TUT repeat the position of the icon they are named after, so the two should move
// together.
struct IconPlace {
    const char* icon;
    Vec2 position;
};

// clang-format off
constexpr auto tallLayout = std::to_array<IconPlace>({
    {"farmIconIcon",      {  70, 350}},
    {"magicBallIconIcon", {  70, 500}},
    {"customizeIcon",     {  70, 200}},
    {"territoryIcon",     { 195, 200}},
    {"reputationIcon",    { -65, 200}},
    {"operationIcon",     {  63, 200}},
    {"territoryIconTUT",  { 195, 200}},
    {"reputationIconTUT", { -65, 200}},
    {"operationIconTUT",  {  63, 200}},
    {"storeIcon",         {-195, 200}},
    {"missionsIcon",      { -70, 350}},
    {"prestigeIcon",      { -70, 200}},
});
// clang-format on

Layout layoutFor(Vec2 screen) {
    // Rounded to single precision first: which side of a bound a screen falls on depends on it.
    const double aspect = screen.x / screen.y;
    // The lower bound belongs to the range and the upper one does not.
    const auto within = [aspect](double low, double high) { return aspect >= low && aspect < high; };

    // Equality works because 3/4 and 5/8 are exact in binary: 768 by 1024 gives precisely 0.75.
    if (aspect == 0.75) return {Vec2{1, 1}};
    // This size and the next have an aspect of about 0.667, so they must come before the range
    // that would otherwise catch them.
    if (screen == Vec2{320, 480}) return {Vec2{0.63F, 0.66F}};
    if (screen == Vec2{640, 960}) return {Vec2{0.84F, 0.87F}};
    if (within(0.66, 0.778)) return {};
    if (aspect == 0.625) return {Vec2{0.92F, 0.92F}};
    if (within(0.6, 0.625) || within(0.562, 0.5625)) return {Vec2{0.64F, 0.72F}};
    if (within(0.585, 0.6)) return {Vec2{0.82F, 0.82F}};
    if (aspect > 0.5625 && aspect < 0.585) return {Vec2{0.82F, 0.85F}};
    // A screen of 1440 by 2960, at about 0.4865, lands here.
    if (aspect > 0.4864 && aspect < 0.487) return {Vec2{0.675F, 0.675F}, true};
    // Takes whatever no line above matched, including 0.5625 itself, which both neighbouring
    // ranges leave out.
    return {Vec2{0.7F, 0.7F}, true};
}

} // namespace

void adaptToDevice(const Context& context) {
    const int megabytes = context.device.memoryMegabytes();
    // Below 1200 gives level 0, 1200 to 2199 gives level 2, and from 2200 the level is left alone.
    if (megabytes < 2200) context.stage.setQualityLevel(megabytes < 1200 ? 0 : 2);

    const Directory& scene = context.stage.directory();
    const Layout layout = layoutFor(context.stage.screenSize());
    if (layout.scale) scene.get("mainPanel").setScale(*layout.scale);
    if (!layout.tall) return;
    for (const auto& [icon, position] : tallLayout) scene.get(icon).at(position);
}

} // namespace game
