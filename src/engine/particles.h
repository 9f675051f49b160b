#pragma once

#include "engine/gallery.h"
#include "engine/node.h"
#include "engine/time.h"

#include <vector>

namespace engine {

/// Small pictures thrown from the node's origin. Where each one is follows from its age, so a frame does no work.
class Particles : public Node {
public:
    /// Lengths are in the node's units.
    struct Style {
        float size;
        float speed; ///< The fastest start, per second.
        float gravity;
        Seconds life;
        float spread = 360; ///< Degrees, around straight up.
        float start = 0;    ///< How far out they begin.
    };

    Particles(Node& parent, const Gallery::Entry& picture, const Style& style);

    void emit(int count);

protected:
    void paint(Canvas& canvas, const Placement& at) const override;

private:
    struct Particle {
        Seconds born;
        float direction;
        float vigour; ///< Its share of the style's speed.
    };

    const Picture& picture_;
    Style style_;
    std::vector<Particle> particles_;
};

} // namespace engine
