#include "scene/layers.h"

#include "scene/widgets/behaviours.h"

#include <algorithm>

namespace scene {
namespace {

/// On a screen that the rules have no scale for.
constexpr float authoredScale = 0.85F;

/// The whole canvas is shown smaller where it would be narrower than the screens are laid out for, and larger where
/// that leaves it at least a comfortable size. What is still too wide gets margins.
constexpr float leastWidth = 768;
constexpr Vec2 comfortable{824, 1200};
constexpr float greatestWidth = 1100;
constexpr Vec2 greatestPanel{840, 1300};
constexpr Vec2 phoneShape{9, 16};
/// The background reaches this far past the edges, so that rounding leaves no line.
constexpr float bleed = 12;

} // namespace

Layers::Layers(Node& root)
    : margins_(root.add<Box>(theme::flat(theme::forest, 0)).fill()), zoom_(root.add()),
      mainPanel_(zoom_.add().named("mainPanel").setScale(authoredScale).keepSharp().clipChildren()),
      background(mainPanel_.add()), main(mainPanel_.add()), panels(mainPanel_.add()), popups(mainPanel_.add()),
      services(mainPanel_.add().fill()), interruptions(mainPanel_.add().fill()), notices(mainPanel_.add()) {
    everyFrame(zoom_, [this] { fit(); });
}

void Layers::fit() {
    const Vec2 shown = zoom_.parent()->size() / mainPanel_.scale();
    const Vec2 spare = shown / comfortable;
    const float zoom = shown.x < leastWidth ? shown.x / leastWidth : std::max(1.F, std::min(spare.x, spare.y));
    const Vec2 size{std::min(shown.x / zoom, greatestWidth), shown.y / zoom};
    zoom_.setScale(zoom);
    mainPanel_.setSize(size);
    margins_.setActive(shown.x / zoom > greatestWidth);
    background.setSize(phoneShape * std::max((size.x + bleed) / phoneShape.x, (size.y + bleed) / phoneShape.y));

    const float below = banner_ && banner_->active() ? bannerHeight : 0;
    const float above = warning_ && warning_->active() ? warningHeight : 0;
    const Vec2 free = size - Vec2{0, below + above};
    const Vec2 middle{0, (below - above) / 2};
    for (Node* layer : {&main, &popups}) layer->setSize(free).at(middle);
    panels.setSize({std::min(free.x, greatestPanel.x), std::min(free.y, greatestPanel.y)}).at(middle);
    for (Node* layer : {&services, &interruptions}) layer->fillHeight(above, 0);
    notices.setSize(size - Vec2{0, below}).at({0, below / 2});
}

} // namespace scene
