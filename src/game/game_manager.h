#pragma once

#include "game/features.h"

namespace game {

/// The scene's controller. It owns the features, and gives the order in which they act at creation, at the start, in
/// every frame and in the ticks.
class GameManager : public engine::Component {
public:
    /// Creation. The scene must be complete.
    GameManager(Node& root, const Context& context);

    void enable() override;
    void disable() override;
    void start() override;
    void frame() override;

    Features& features() { return game_; }

private:
    void timerFun();
    void OtherUpdate();

    Features game_;
};

} // namespace game
