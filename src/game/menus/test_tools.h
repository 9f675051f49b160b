#pragma once

#include "game/raids/raids.h"

namespace game {

/// Shows the objects that exist only for testing if test mode is on, and hides them otherwise.
class TestMode : public engine::Component {
public:
    TestMode(Node& node, Nodes testGamebjects, bool isTestMode)
        : Component(node), testGamebjects_(std::move(testGamebjects)), isTestMode_(isTestMode) {}

    void start() override;

private:
    Nodes testGamebjects_;
    bool isTestMode_;
};

/// What the test buttons do.
class TestTools : public Feature {
public:
    TestTools(const Context& context, Raids& raids);

private:
    void tempSMALLExtra();
    void reset();

    Label& gameScoreLabel_ = scene_.get<Label>("gameScoreLabel");
};

} // namespace game
