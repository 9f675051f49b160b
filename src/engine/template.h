#pragma once

#include "engine/node.h"

#include <functional>
#include <utility>

namespace engine {

/// Never seen itself: it makes any number of like nodes.
class Template : public Node {
public:
    /// Adds one clone to the given parent and returns it.
    using Recipe = std::function<Node&(Node&)>;

    Template(Node& parent, Recipe recipe) : Node(parent), recipe_(std::move(recipe)) { hide(); }

    Node& cloneUnder(Node& parent) const { return recipe_(parent); }

private:
    Recipe recipe_;
};

} // namespace engine
