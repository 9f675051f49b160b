#pragma once

#include "engine/node.h"
#include "engine/time.h"

#include <cstdint>

namespace engine {

/// Takes a node's alpha or scale from one value to another, afresh each time the node comes into view.
class Tween : public Component {
public:
    enum class Property { Alpha, Scale };
    enum class Curve {
        Linear,
        Overshoot, ///< Goes a little too far and settles.
        Pulse,     ///< There and back again, for ever.
    };
    struct Plan {
        Property property;
        float from;
        float to;
        Seconds duration;
        Curve curve = Curve::Linear;
        Seconds delay = {};
    };

    Tween(Node& node, const Plan& plan);

    void enable() override;
    void frame() override;

private:
    void apply(float progress);

    Plan plan_;
    std::int64_t frames_;
    std::int64_t age_ = 0;
};

} // namespace engine
