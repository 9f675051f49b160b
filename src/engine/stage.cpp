/*
 * Runs the scene frame by frame: input first, then the components, then the timed calls, and last
 * the removal of doomed nodes. Components that wake are queued and join the live list in batches,
 * while retired ones leave a null there until the frame ends. Once a handler asks to quit, the
 * rest of the frame is skipped and notifications stop.
 */
#include "engine/stage.h"

#include "engine/button.h"
#include "engine/painter.h"

#include <algorithm>

namespace engine {
namespace {

void collectButtons(Node& node, std::vector<Button*>& buttons) {
    if (auto* button = dynamic_cast<Button*>(&node)) buttons.push_back(button);
    for (const auto& child : node.children()) collectButtons(*child, buttons);
}

/// Leaves a null in its place, so that a loop over the list can go on.
bool strike(std::vector<Component*>& components, Component& component) {
    const auto found = std::ranges::find(components, &component);
    if (found == components.end()) return false;
    *found = nullptr;
    return true;
}

} // namespace

Stage::Stage(Vec2 screenSize, std::uint32_t seed, Timestamp now) : random_(seed), now_(now) {
    resize(screenSize);
}

void Stage::resize(Vec2 screenSize) {
    screenSize_ = screenSize;
    // The height is fixed and the width follows the screen's shape: 1000 by 2000 pixels gives a
    // canvas 512 wide.
    root_.setSize({canvasHeight * screenSize.x / screenSize.y, canvasHeight});
}

Vec2 Stage::toCanvas(Vec2 pixel) const {
    // The canvas has its origin in the middle and y pointing up. On a screen of 1000 by 2000,
    // pixel (0, 0) becomes (-256, 512).
    return (pixel - screenSize_ * 0.5F) * Vec2{1, -1} * (canvasHeight / screenSize_.y);
}

std::vector<Button*> Stage::buttons() {
    std::vector<Button*> buttons;
    collectButtons(root_, buttons);
    return buttons;
}

void Stage::launch() {
    for (const Button* button : buttons()) handlers_.get(button->handler());
    root_.show();
    // Components must be live before `focus`, which reaches only the live list.
    enableWoken();
    focus(now_);
    runFrame();
}

void Stage::frame(Timestamp now) {
    now_ = now;
    scheduler_.advance();
    runFrame();
}

void Stage::runFrame() {
    if (const Button* fired = input_.update(now_)) {
        call(fired->handler());
        input_.answered(*fired);
    }
    if (quitting_) return;
    notify(&Component::frame);
    scheduler_.runDue();
    enableWoken();
    removeDoomed();
}

void Stage::pause(Timestamp now) {
    now_ = now;
    input_.endRun();
    notify(&Component::pause);
}

void Stage::focus(Timestamp now) {
    now_ = now;
    notify(&Component::focus);
}

void Stage::call(std::string_view handler) {
    handlers_.get(handler)();
    enableWoken();
}

void Stage::paint(Canvas& canvas) const {
    Painter(canvas, screenSize_).paint(root_);
}

void Stage::paintHidden(Canvas& canvas, int switches) const {
    Painter(canvas, screenSize_).paintHidden(root_, switches);
}

void Stage::notify(void (Component::*call)()) {
    if (quitting_) return;
    // Retiring a component nulls its slot and waking one only queues it, so neither disturbs this
    // loop.
    for (Component* const& component : live_) {
        if (component) (component->*call)();
    }
    enableWoken();
}

void Stage::enableWoken() {
    // By index: a component's start may wake others.
    for (std::size_t next = 0; next < waking_.size(); ++next) { // NOLINT(modernize-loop-convert)
        Component* component = std::exchange(waking_[next], nullptr);
        if (!component) continue;
        // Listed as live before it is enabled, so that if enabling retires it, `retire` finds it
        // here and disables it.
        live_.push_back(component);
        component->enable();
        if (!std::exchange(component->started_, true)) component->start();
    }
    waking_.clear();
}

void Stage::retire(Component& component) {
    // A component still waiting to wake was never enabled, so it is dropped without a call to
    // `disable`.
    if (strike(waking_, component) || !strike(live_, component)) return;
    hasRetired_ = true;
    component.disable();
}

void Stage::removeDoomed() {
    for (Node* node : doomed_) node->hide();
    // A node that goes down with a doomed parent is freed by that parent.
    std::erase_if(doomed_, [](const Node* node) {
        for (const Node* above = node->parent_; above; above = above->parent_) {
            if (above->doomed_) return true;
        }
        return false;
    });
    // Only the topmost doomed nodes are left by now. If a panel and a button inside it are both
    // doomed, erasing the panel frees the two.
    for (const Node* node : doomed_) {
        auto& siblings = node->parent_->children_;
        siblings.erase(std::ranges::find(siblings, node, &std::unique_ptr<Node>::get));
    }
    doomed_.clear();
    // The nulls are swept out here, after the frame's loop over the live list has finished.
    if (std::exchange(hasRetired_, false)) std::erase(live_, nullptr);
}

} // namespace engine
