#pragma once

#include "game/core/feature.h"

namespace game {

/// Each time it is shown, a button counts down two seconds before it works, so that a player who is busy tapping the
/// packet does not press it unseen.
class spinbonusBtnActDeActFBI : public engine::Component {
public:
    static constexpr int waitSeconds = 2;

    spinbonusBtnActDeActFBI(Node& node, Node& active, Node& deactive, Label& timerlabel);

    void enable() override;

private:
    void show(int seconds);
    void moonActivate(engine::Seconds wait);

    Node& active_;
    Node& deactive_;
    Label& timerlabel_;
    int showtimer_ = 0;
    engine::Timer activation_{stage().scheduler()};
    engine::Timer count_{stage().scheduler()};
};

} // namespace game
