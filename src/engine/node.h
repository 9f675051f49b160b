#pragma once

#include "engine/canvas.h"
#include "engine/component.h"
#include "engine/geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Stage;

/// Points of a parent that a node's position can count from, as shares of the parent's size.
namespace anchor {
inline constexpr Vec2 top{0, 0.5F};
inline constexpr Vec2 bottom{0, -0.5F};
inline constexpr Vec2 left{-0.5F, 0};
inline constexpr Vec2 right{0.5F, 0};
inline constexpr Vec2 topLeft = top + left;
inline constexpr Vec2 topRight = top + right;
inline constexpr Vec2 bottomLeft = bottom + left;
inline constexpr Vec2 bottomRight = bottom + right;
} // namespace anchor

/// An object of the scene. Its origin is its middle and y is up. Later children lie on top of earlier ones.
class Node {
public:
    explicit Node(Node& parent, Vec2 size = {});
    explicit Node(Stage& stage);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    template <class T = Node, class... Arguments> T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *child;
        children_.push_back(std::move(child));
        return added;
    }
    template <class T, class... Arguments> T& attach(Arguments&&... arguments) {
        auto component = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& attached = *component;
        adopt(std::move(component));
        return attached;
    }
    /// Puts it on top of its siblings.
    void bringToFront();
    /// The node is gone at the end of the frame.
    void destroy();

    /// The nearest node of that type, from this one upwards.
    template <class T> T* enclosing() {
        if (auto* found = dynamic_cast<T*>(this)) return found;
        return parent_ ? parent_->enclosing<T>() : nullptr;
    }
    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

    /// Enters the node in the stage's directory, alone or as one element of an array.
    Node& named(const std::string& name);
    Node& named(const std::string& name, int index);

    /// The node's own switch.
    bool active() const { return active_; }
    /// Its own switch and those of all its parents.
    bool visible() const { return visible_; }
    Node& setActive(bool active);
    Node& show() { return setActive(true); }
    Node& hide() { return setActive(false); }

    Vec2 position() const { return local_.origin; }
    Vec2 scale() const { return local_.scale; }
    /// The scale that an animation comes to rest at, or else the scale.
    Vec2 restingScale() const { return restingScale_; }
    float rotation() const { return local_.rotation; }
    float alpha() const { return alpha_; }
    Vec2 size() const { return stretch_ == Vec2{} ? size_ : size_ + stretch_ * parent_->size(); }

    Node& at(Vec2 position);
    Node& at(Vec2 anchor, Vec2 offset);
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale({scale, scale}); }
    /// For an animation: the scale it shows now, and the one it comes to rest at, which its drawings are made for.
    Node& setPassingScale(float scale, float resting);
    /// Degrees, counter-clockwise.
    Node& setRotation(float degrees);
    Node& setAlpha(float alpha);
    Node& setSize(Vec2 size);
    /// Follows the parent's width, or its height, less a margin on either side.
    Node& fillWidth(float left = 0, float right = 0);
    Node& fillHeight(float top = 0, float bottom = 0);
    Node& fill(float margin = 0) { return fillWidth(margin, margin).fillHeight(margin, margin); }

    /// A press within the node's size stops at it.
    Node& takePresses();
    /// Children are neither drawn nor pressed outside the node's size.
    Node& clipChildren();
    /// Its scale is layout and not animation: whatever it holds is rasterised at exactly that scale.
    Node& keepSharp();

    /// From the node's units to its parent's, and to the canvas's.
    Transform toParent() const;
    Transform toCanvas() const;
    /// The topmost node that takes a press at a point, which is in the parent's units.
    Node* hit(Vec2 point);

protected:
    virtual void paint(Canvas& /*canvas*/, const Placement& /*at*/) const {}
    /// All that `paint` may draw at one moment or another, for a canvas that rasterises ahead.
    virtual void paintAhead(Canvas& canvas, const Placement& at) const { paint(canvas, at); }
    /// Shrinks or swells the look of the node and its children, but not the area that takes presses.
    virtual float lookScale() const { return 1; }

private:
    friend class Stage;
    friend class Painter;

    void adopt(std::unique_ptr<Component> component);
    void refreshVisible();

    Stage& stage_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform local_;
    Vec2 restingScale_{1, 1};
    Vec2 anchor_;
    Vec2 size_;
    Vec2 stretch_;
    float alpha_ = 1;
    bool active_ = true;
    bool visible_ = false;
    bool takesPresses_ = false;
    bool clips_ = false;
    bool sharp_ = false;
    bool doomed_ = false;
};

inline Stage& Component::stage() const {
    return node_.stage();
}

/// Shows one of the nodes and hides the rest. An index outside them hides all.
void showOnly(const std::vector<Node*>& nodes, int index);
inline void hideAll(const std::vector<Node*>& nodes) {
    showOnly(nodes, -1);
}

/// Shows the first of two looks if the condition holds, and otherwise the second.
inline void showEither(bool condition, Node& first, Node& second) {
    first.setActive(condition);
    second.setActive(!condition);
}

} // namespace engine
