/*
 * Keeps the tree of scene objects: which lies on top, which is visible, where each one is and
 * which one a press reaches. Switching a node passes visibility down its subtree and wakes or
 * retires components on the way. Places are worked out on demand by climbing to the root, and
 * sizes and anchors that follow a parent are read from it each time, so a resized parent has no
 * children to update.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <algorithm>

namespace engine {

// A new node starts switched on, so its parent's visibility is also its own.
Node::Node(Node& parent, Vec2 size) : stage_(parent.stage_), parent_(&parent), size_(size), visible_(parent.visible_) {}

// The root is off until the launch, so that no component runs in a half-built scene.
Node::Node(Stage& stage) : stage_(stage), active_(false) {}

void Node::adopt(std::unique_ptr<Component> component) {
    if (visible_) stage_.wake(*component);
    components_.push_back(std::move(component));
}

void Node::bringToFront() {
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // In A, B, C, D, bringing B to the front gives A, C, D, B: the others keep their order.
    std::rotate(self, std::next(self), siblings.end());
}

void Node::destroy() {
    // The flag keeps a node that is destroyed twice from entering the list twice.
    if (!doomed_) stage_.doomed_.push_back(this);
    doomed_ = true;
}

Node& Node::named(const std::string& name) {
    stage_.directory().enter(name, *this);
    return *this;
}

Node& Node::named(const std::string& name, int index) {
    return named(Directory::element(name, index));
}

Node& Node::setActive(bool active) {
    if (active == active_) return *this;
    active_ = active;
    refreshVisible();
    return *this;
}

void Node::refreshVisible() {
    const bool visible = active_ && (!parent_ || parent_->visible_);
    // While this node's visibility stays the same, so does that of its whole subtree, and no
    // component is woken a second time.
    if (visible == visible_) return;
    // Set before the children are visited, because they read it from their parent.
    visible_ = visible;
    for (const auto& component : components_) {
        if (visible) {
            stage_.wake(*component);
        } else {
            stage_.retire(*component);
        }
    }
    for (const auto& child : children_) child->refreshVisible();
}

Node& Node::at(Vec2 position) {
    local_.origin = position;
    return *this;
}

Node& Node::at(Vec2 anchor, Vec2 offset) {
    anchor_ = anchor;
    return at(offset);
}

Node& Node::setScale(Vec2 scale) {
    local_.scale = restingScale_ = scale;
    return *this;
}

Node& Node::setPassingScale(float scale, float resting) {
    local_.scale = {scale, scale};
    restingScale_ = {resting, resting};
    return *this;
}

Node& Node::setRotation(float degrees) {
    local_.rotation = degrees;
    return *this;
}

Node& Node::setAlpha(float alpha) {
    alpha_ = alpha;
    return *this;
}

Node& Node::setSize(Vec2 size) {
    size_ = size;
    return *this;
}

Node& Node::fillWidth(float left, float right) {
    anchor_.x = 0;
    stretch_.x = 1;
    // In a parent 400 wide, margins of 10 and 30 give a width of 400 - 40 = 360 and an origin of
    // -10, so the node spans -190 to 170.
    size_.x = -(left + right);
    local_.origin.x = (left - right) / 2;
    return *this;
}

Node& Node::fillHeight(float top, float bottom) {
    anchor_.y = 0;
    stretch_.y = 1;
    size_.y = -(top + bottom);
    local_.origin.y = (bottom - top) / 2;
    return *this;
}

Node& Node::takePresses() {
    takesPresses_ = true;
    return *this;
}

Node& Node::clipChildren() {
    clips_ = true;
    return *this;
}

Node& Node::keepSharp() {
    sharp_ = true;
    return *this;
}

Transform Node::toParent() const {
    Transform transform = local_;
    if (parent_ && anchor_ != Vec2{}) transform.origin = transform.origin + anchor_ * parent_->size();
    return transform;
}

Transform Node::toCanvas() const {
    return parent_ ? parent_->toCanvas().then(toParent()) : toParent();
}

Node* Node::hit(Vec2 point) {
    if (!active_ || (!takesPresses_ && children_.empty())) return nullptr;
    const Vec2 own = toParent().revert(point);
    const bool inside = Rect::around({}, size()).contains(own);
    if (clips_ && !inside) return nullptr;
    // Backwards, to meet the topmost child first. Unless this node clips, a child that sticks out
    // of it can still take a press there.
    for (std::size_t above = children_.size(); above > 0; --above) {
        if (Node* found = children_[above - 1]->hit(own)) return found;
    }
    return takesPresses_ && inside ? this : nullptr;
}

void showOnly(const std::vector<Node*>& nodes, int index) {
    for (int each = 0; Node * node : nodes) node->setActive(each++ == index);
}

} // namespace engine
