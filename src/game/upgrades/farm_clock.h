#pragma once

#include "game/core/income.h"

namespace game {

/// The weed farm's production: a step for each hour of play, and whole minutes for time away. It runs from the first
/// launch, before the farm is unlocked too.
class CountDownTimer : public engine::Component {
public:
    /// The scale at which the farm's bar is full.
    static constexpr int fullBar = 125;

    /// `openPanel` is called at a launch that finds the farm unlocked and full.
    CountDownTimer(Node& node, engine::Prefs& prefs, Income& income, std::function<void()> openPanel);

    bool produces() const;
    bool full() const;
    /// Caps the store, and shows how full it is on the bar, its label and the badge.
    void refreshFill();
    /// After a collection the hour starts over.
    void restartStep();
    void stamp(engine::Timestamp time);

    void start() override;
    void pause() override { GoToMinimize(); }
    void focus() override { GoToMaximize(); }

private:
    void StartCounter();
    void GoToMinimize() { stamp(stage().now()); }
    void GoToMaximize();
    void cap();

    engine::Prefs& prefs_;
    Income& income_;
    std::function<void()> openPanel_;
    int counterValue_ = 0; ///< Seconds towards the next step. They are lost at quit.

    struct View {
        const Directory& scene;
        Node& farmindicator = scene.get("farmindicator");
        Node& farmNotification = scene.get("farmNotification");
    } view_{stage().directory()};
};

} // namespace game
