#pragma once

namespace engine {

class Node;
class Stage;

/// Behaviour attached to a node. It gets its calls only while the node is visible.
class Component {
public:
    explicit Component(Node& node) : node_(node) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Each time the node comes into view, the first time included.
    virtual void enable() {}
    /// Once, after the first `enable`.
    virtual void start() {}
    virtual void frame() {}
    /// Each time the node goes out of view.
    virtual void disable() {}
    /// The app goes to the background.
    virtual void pause() {}
    /// The app gains focus, which it also does once at launch.
    virtual void focus() {}

protected:
    Node& node() const { return node_; }
    Stage& stage() const;

private:
    friend class Stage;

    Node& node_;
    bool started_ = false;
};

} // namespace engine
