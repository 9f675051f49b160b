#pragma once

#include "engine/node.h"
#include "engine/scheduler.h"

namespace engine {

/// A clipping window onto rows that hang down from the origin of `content()`, which is the window's top edge at rest.
class ScrollList : public Node {
public:
    ScrollList(Node& parent, const BoxStyle& thumb);

    Node& content() const { return content_; }

    /// How far the content has moved up. It never leaves a gap at either end.
    float offset() const { return content_.position().y; }
    void scrollTo(float offset);
    /// Brings something of the content to the middle of the window, as far as the ends allow.
    void centreOn(const Node& node);

    /// A finger takes hold, moves the content once in each frame, and lets it coast.
    void grab();
    void drag(float distance);
    void release();

protected:
    void paint(Canvas& canvas, const Placement& at) const override;

private:
    class KeepInRange;

    float contentHeight() const;
    void move(float offset);

    Node& content_;
    BoxStyle thumb_;
    float velocity_ = 0; ///< Units per frame.
    Timer coasting_;
};

/// A row that keeps its list centred on it while the centring is on.
class CentringRow : public Node {
public:
    CentringRow(Node& parent, Vec2 size);

    void setCentring(bool centring) { centring_ = centring; }

private:
    class Centring;

    bool centring_ = false;
};

} // namespace engine
