#pragma once

#include "scene/widgets/basics.h"

#include <functional>

// Small things that scene objects do by themselves, for as long as they are visible. Each returns its node.
namespace scene {

/// Also at the moment that the node comes into view.
Node& everyFrame(Node& node, std::function<void()> step);
Node& every(Node& node, engine::Seconds period, std::function<void()> step);

Node& showWhile(Node& node, std::function<bool()> condition);

Node& whenShown(Node& node, std::function<void()> step);
/// Keeps a label saying what is true now.
Label& say(Label& label, std::function<std::string()> words);
Label& sayEither(Label& label, std::function<bool()> condition, std::string ifSo, std::string ifNot);
/// Shows the same text as the label of that name.
Label& mirror(Label& label, std::string original);

/// Swells to its size each time it is shown.
Node& popIn(Node& node, float from = 0.88F);
Node& throb(Node& node, float to);
Node& fadeOut(Node& node, engine::Seconds after, engine::Seconds duration);

} // namespace scene
