#include "engine/press_run.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Timestamp::duration longestPause = 400ms;
/// Presses pile up unseen while the game stalls, so a longer frame says nothing about the finger.
constexpr Timestamp::duration longestFrame = 100ms;
/// On the canvas: about half a fingertip.
constexpr float spotRadius = 40;

} // namespace

void PressRun::passTime(Timestamp now) {
    rested_ += std::clamp(now - now_, {}, longestFrame);
    now_ = now;
    if (rested_ > longestPause) end();
}

bool PressRun::surprises(Vec2 point, const Node* target) {
    const Vec2 moved = point - lastPoint_;
    if (std::hypot(moved.x, moved.y) > spotRadius) end();
    lastPoint_ = point;
    rested_ = {};

    // If the aim would still hit the same, the finger has only strayed onto a neighbour.
    const bool cameUp = aim_ && target != aim_->target && root_.hit(aim_->point) != aim_->target;
    if (!cameUp) aim_ = {point, target};
    return cameUp;
}

} // namespace engine
