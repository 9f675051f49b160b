#pragma once

#include <string_view>

namespace game {

inline constexpr int missionCount = 37;
inline constexpr int tasksPerMission = 3;

/// When a task whose goal is met is recorded, and when it also gets its toast.
/// "Reached" means that the mission before is claimed; "calm", that no cool-down runs.
enum class Gate {
    // clang-format off
    //                recorded if        toast if
    Reached,       // reached and calm   always
    Current,       // current and calm   always
    Anytime,       // always             current and calm
    Calm,          // calm               current and calm
    Ahead,         // always             reached and calm
    Quietly,       // reached            current and calm
    Judged,        // always             current
    // clang-format on
};

/// What completes a task.
struct Goal {
    enum class Kind {
        Taps,
        Idle,
        Money,
        FarmSpeed,
        FarmCapacity,
        FarmCollection,
        CityLevel,
        CityBought,
        CityMoreLevels,
        GrowPlaceBought,
        GrowPlaceMoreLevels,
        DealerLevel,
        PaperBody,
        BodyChanges,
        Video,
        Feedback,
    };

    Kind kind;
    int row = 0;     ///< Of the city, grow place or dealer.
    int count = 0;   ///< Taps, levels or changes.
    int seconds = 0; ///< The time to stay idle, or the limit for the taps if there is one.
    std::string_view amount = {};
    std::string_view run = {}; ///< The name of a tap run.

    /// A purchase that may be made long before its mission comes up.
    constexpr bool isFirstTimePurchase() const {
        return kind == Kind::CityLevel || kind == Kind::CityBought || kind == Kind::GrowPlaceBought ||
               kind == Kind::DealerLevel;
    }
    /// Counted from the level that the row has when the mission before is claimed.
    constexpr bool asksForMoreLevels() const {
        return kind == Kind::CityMoreLevels || kind == Kind::GrowPlaceMoreLevels;
    }
};

struct Task {
    int mission; ///< From 1.
    int number;  ///< From 1.
    Gate gate;
    std::string_view text;
    Goal goal;

    /// Its place in the catalogue.
    constexpr int index() const { return (mission - 1) * tasksPerMission + number - 1; }
};

} // namespace game
