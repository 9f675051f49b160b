/*
 * Moves a node's alpha or scale by counting frames: enable() rewinds the count and applies the
 * start value, then frame() turns the count into progress that apply() shapes and blends.
 */
#include "engine/tween.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float shape(Tween::Curve curve, float progress) {
    const float left = progress - 1;
    switch (curve) {
    // Starts at 0 and ends at 1, but passes it on the way: at progress 0.6, left is -0.4 and the
    // result about 1.1.
    case Tween::Curve::Overshoot: return 1 + left * left * (2.7F * left + 1.7F);
    case Tween::Curve::Pulse: return (1 - std::cos(2 * std::numbers::pi_v<float> * progress)) / 2;
    case Tween::Curve::Linear: break;
    }
    return progress;
}

} // namespace

Tween::Tween(Node& node, const Plan& plan) : Component(node), plan_(plan), frames_(toFrames(plan.duration)) {}

void Tween::enable() {
    // A delay of 0.5 s starts the age at -30, so the first 30 frames change nothing.
    age_ = -toFrames(plan_.delay);
    apply(0);
}

void Tween::frame() {
    if (age_ == frames_) {
        if (plan_.curve != Curve::Pulse) return;
        age_ = 0;
    }
    if (++age_ > 0) apply(static_cast<float>(age_) / static_cast<float>(frames_));
}

void Tween::apply(float progress) {
    const float share = shape(plan_.curve, progress);
    const float value = plan_.from * (1 - share) + plan_.to * share;
    if (plan_.property == Property::Alpha) {
        node().setAlpha(value);
    } else {
        node().setPassingScale(value, plan_.curve == Curve::Pulse ? plan_.from : plan_.to);
    }
}

} // namespace engine
