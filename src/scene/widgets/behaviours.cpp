/*
 * Gives nodes behaviour by attaching components that run a callback or a tween. Three components
 * differ in when they call: on coming into view, then also on each frame, or then also on a timer.
 * `showWhile` and the label functions are built on the per-frame one, so their callbacks run often
 * and should be cheap. What a callback captures by reference has to outlive the node it is
 * attached to.
 */
#include "scene/widgets/behaviours.h"

#include "engine/tween.h"

namespace scene {
namespace {

using engine::Tween;

class EveryFrame : public engine::Component {
public:
    EveryFrame(Node& node, std::function<void()> step) : Component(node), step_(std::move(step)) {}

    // Runs the step at once, so that the node does not come into view with stale content.
    void enable() override { step_(); }
    void frame() override { step_(); }

private:
    std::function<void()> step_;
};

class WhenShown : public engine::Component {
public:
    WhenShown(Node& node, std::function<void()> step) : Component(node), step_(std::move(step)) {}

    void enable() override { step_(); }

private:
    std::function<void()> step_;
};

class Repeat : public engine::Component {
public:
    Repeat(Node& node, engine::Seconds period, std::function<void()> step)
        : Component(node), period_(period), step_(std::move(step)) {}

    void enable() override {
        step_();
        timer_.every(period_, step_);
    }
    // Without this the timer would go on calling the step for a hidden node. Showing it again runs
    // the step and starts a new period.
    void disable() override { timer_.stop(); }

private:
    engine::Seconds period_;
    std::function<void()> step_;
    engine::Timer timer_{stage().scheduler()};
};

Node& tween(Node& node, const Tween::Plan& plan) {
    node.attach<Tween>(plan);
    return node;
}

} // namespace

Node& everyFrame(Node& node, std::function<void()> step) {
    node.attach<EveryFrame>(std::move(step));
    return node;
}

Node& every(Node& node, engine::Seconds period, std::function<void()> step) {
    node.attach<Repeat>(period, std::move(step));
    return node;
}

// The node must already have a parent. The condition sets its visibility on every frame, so
// showing or hiding it by hand does not last.
Node& showWhile(Node& node, std::function<bool()> condition) {
    // The parent watches, since a hidden node gets no calls.
    everyFrame(*node.parent(), [&node, condition = std::move(condition)] { node.setActive(condition()); });
    return node;
}

Node& whenShown(Node& node, std::function<void()> step) {
    node.attach<WhenShown>(std::move(step));
    return node;
}

Label& say(Label& label, std::function<std::string()> words) {
    // Has to come before the next line, which moves `words` away.
    label.sayAhead(words);
    everyFrame(label, [&label, words = std::move(words)] { label.setText(words()); });
    return label;
}

Label& sayEither(Label& label, std::function<bool()> condition, std::string ifSo, std::string ifNot) {
    return say(label, [condition = std::move(condition), ifSo = std::move(ifSo), ifNot = std::move(ifNot)] {
        return condition() ? ifSo : ifNot;
    });
}

Label& mirror(Label& label, std::string original) {
    // Looks the name up on every call and holds no reference to the other label.
    return say(label,
               [&label, name = std::move(original)] { return label.stage().directory().get<Label>(name).text(); });
}

Node& popIn(Node& node, float from) {
    return tween(node, {Tween::Property::Scale, from, 1, 220ms, Tween::Curve::Overshoot});
}

Node& throb(Node& node, float to) {
    return tween(node, {Tween::Property::Scale, 1, to, 1100ms, Tween::Curve::Pulse});
}

// The plan takes the delay last, behind the duration and the curve, though here `after` comes
// first.
Node& fadeOut(Node& node, engine::Seconds after, engine::Seconds duration) {
    return tween(node, {Tween::Property::Alpha, 1, 0, duration, Tween::Curve::Linear, after});
}

} // namespace scene
