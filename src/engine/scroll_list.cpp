/*
 * Scrolls a column of rows by moving one content node up and down inside a clipped window. Every
 * movement, whether dragged, coasting or asked for, passes through `move`, which clamps it to the
 * ends as they are at that moment. A drag builds up a velocity, releasing lets a timer spend it
 * frame by frame, and grabbing clears both.
 */
#include "engine/scroll_list.h"

#include "engine/stage.h"

#include <algorithm>

namespace engine {
namespace {

/// How much of a drag's speed one frame decides. Moves arrive unevenly, so a flick is judged over several.
constexpr float responsiveness = 0.25F;
constexpr float friction = 0.95F;
constexpr float restingVelocity = 0.3F;
constexpr float endMargin = 8;
constexpr float thumbWidth = 8;

} // namespace

/// Rows come and go and windows are resized, so the ends move.
class ScrollList::KeepInRange : public Component {
public:
    KeepInRange(Node& node, ScrollList& list) : Component(node), list_(list) {}
    void frame() override { list_.move(list_.offset()); }

private:
    ScrollList& list_;
};

ScrollList::ScrollList(Node& parent, const BoxStyle& thumb)
    : Node(parent), content_(add().at(anchor::top, {}).fillWidth()), thumb_(thumb), coasting_(stage().scheduler()) {
    takePresses().clipChildren().attach<KeepInRange>(*this);
}

float ScrollList::contentHeight() const {
    float lowest = 0;
    for (const auto& row : content_.children()) {
        if (row->active()) lowest = std::min(lowest, row->position().y - row->size().y / 2);
    }
    // Rows hang below zero, so the lowest edge is negative. A row at -100 that is 40 high reaches
    // -120, which gives a height of 128 with the margin.
    return endMargin - lowest;
}

void ScrollList::move(float offset) {
    // Content shorter than the window makes the upper limit 0, which pins it to the top.
    content_.at({0, std::clamp(offset, 0.F, std::max(0.F, contentHeight() - size().y))});
}

void ScrollList::scrollTo(float offset) {
    grab();
    move(offset);
}

void ScrollList::centreOn(const Node& node) {
    // In the list's own space a node 30 below the middle has a y of -30, so an offset of 100
    // becomes 130.
    scrollTo(offset() - toCanvas().revert(node.toCanvas().origin).y);
}

void ScrollList::grab() {
    coasting_.stop();
    velocity_ = 0;
}

void ScrollList::drag(float distance) {
    move(offset() + distance);
    // From rest, two drags of 10 give 2.5 and then 4.375.
    velocity_ += (distance - velocity_) * responsiveness;
}

void ScrollList::release() {
    coasting_.every(oneFrame, [this] {
        move(offset() + velocity_);
        velocity_ *= friction;
        // This stops the timer from within its own step, which the scheduler allows for by running
        // a copy.
        if (std::abs(velocity_) < restingVelocity) grab();
    });
}

void ScrollList::paint(Canvas& canvas, const Placement& at) const {
    const float height = contentHeight();
    if (height <= at.size.y) return;
    Placement thumb = at;
    thumb.size = {thumbWidth, at.size.y * at.size.y / height};
    // Placements count y downwards. With a window of 400 and content of 800 the thumb is 200 high,
    // and its centre runs from -100 at the top to 100 at the full offset of 400.
    const float fromTop = offset() / height * at.size.y;
    const Vec2 fromCentre{(at.size.x - thumbWidth) / 2, fromTop + (thumb.size.y - at.size.y) / 2};
    thumb.centre = at.centre + fromCentre * at.scale;
    thumb.restingCentre = at.restingCentre + fromCentre * at.detail;
    canvas.box(thumb_, thumb);
}

class CentringRow::Centring : public Component {
public:
    Centring(Node& node, CentringRow& row) : Component(node), row_(row) {}
    void enable() override { frame(); }
    void frame() override {
        // Goes through `scrollTo`, so while centring is on it also ends any coasting each frame.
        // The row must lie inside a `ScrollList`.
        if (row_.centring_) row_.enclosing<ScrollList>()->centreOn(row_);
    }

private:
    CentringRow& row_;
};

CentringRow::CentringRow(Node& parent, Vec2 size) : Node(parent, size) {
    attach<Centring>(*this);
}

} // namespace engine
