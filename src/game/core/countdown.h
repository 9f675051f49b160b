#pragma once

#include "game/core/feature.h"

#include <optional>

namespace game {

/// Counts a cool-down or a boost down in whole seconds, also while the app is paused or closed.
/// It runs out when it passes below zero, and again whenever a launch or a resume takes it below zero once more.
class Countdown : public engine::Component {
public:
    struct Plan {
        engine::IntKey counter; ///< The seconds left, as of the stamp.
        engine::StampKey stamp;
        int seconds;
        engine::IntKey flag; ///< Is given `flagAtExpiry` when the time is up.
        int flagAtExpiry = 0;
        int restValue = 1;
    };
    /// How a label shows the time left. Fields 0 to 3 are the days, hours, minutes and seconds.
    struct Display {
        Label* label = nullptr;
        std::string_view format;
    };

    Countdown(Node& node, engine::Prefs& prefs, const Plan& plan, const Display& display);

    /// From the full time, whether it was running or at rest.
    void begin();
    /// Begins, with its flag set until it runs out.
    void beginWithFlag();
    /// Notes the present time as that of the saved counter.
    void stamp();
    /// Saves a counter of zero, with its stamp.
    void clear();

    void start() override { activatetimer_ = true; }
    void frame() override;
    void pause() override { GoToMinimize(); }
    void focus() override { GoToMaximize(); }

protected:
    virtual void expire();
    virtual void GoToMinimize() { stamp(); }
    /// Whether a saved counter is that of a countdown that has run out.
    virtual bool hasRunOut(int saved) const { return saved <= 0; }

    engine::Prefs& prefs() const { return prefs_; }
    const Plan& plan() const { return plan_; }
    /// Writes the counter with its stamp, so that a catch-up never takes off a second that was already counted.
    void save();

private:
    void GoToMaximize();
    void StartCounter();
    void refreshLabel();

    engine::Prefs& prefs_;
    Plan plan_;
    Display display_;
    engine::Timer tick_;
    int counterValue_ = 0;
    std::optional<int> displayed_;
    bool activatetimer_ = false; ///< The tick starts afresh in the next frame.
};

} // namespace game
