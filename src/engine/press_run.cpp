#include "engine/press_run.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Timestamp::duration longestPause = 400ms;
/// A double tap may be half a second apart, and a second tap on a close should not reach what it uncovered.
constexpr Timestamp::duration longestPauseAfterAClose = 1s;
/// Presses pile up unseen while the game stalls, so a longer frame says nothing about the finger.
constexpr Timestamp::duration longestFrame = 100ms;
/// On the canvas: about half a fingertip.
constexpr float spotRadius = 40;

} // namespace

PressRun::Place PressRun::Place::of(const Node* node) {
    if (!node) return {};
    const Transform placed = node->toParent();
    return {node->parent(), Rect::around(placed.origin, node->size() * placed.scale)};
}

void PressRun::passTime(Timestamp now) {
    rested_ += std::clamp(now - now_, {}, longestFrame);
    now_ = now;
    if (rested_ > (aimHid_ ? longestPauseAfterAClose : longestPause)) end();
}

void PressRun::add(Vec2 point, const Node* target) {
    const Vec2 moved = point - lastPoint_;
    if (std::hypot(moved.x, moved.y) > spotRadius) end();
    lastPoint_ = point;
    rested_ = {};
    aimHid_ = false;

    // If the aim would still hit the same, the finger has only strayed onto a neighbour. A face of a switch that
    // takes the place of the one just pressed is the same control.
    const Place place = Place::of(target);
    heldBack_ = aim_ && target != aim_->target && root_.hit(aim_->point) != aim_->target && place != aim_->place;
    if (!heldBack_) aim_ = {point, target, place};
}

void PressRun::end() {
    aim_.reset();
    aimHid_ = false;
}

} // namespace engine
