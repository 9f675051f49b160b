#pragma once

#include "playtest/playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

/// A game to play in a test. It is closed at first, with an empty save.
class PlayedGame : public playtest::Playtest {
public:
    using Playtest::Playtest;
    using Playtest::set;
    using Values = std::initializer_list<std::pair<std::string, engine::SavedValue>>;

    /// Launches a new game that is past its tutorial, with the given keys written over it. Nothing comes up by itself
    /// unless they ask for it: no interstitial, no special deal, and no popup to introduce the farm or the missions.
    void start(Values values = {});
    /// Quits and launches again, without the visit counting towards the special deal.
    void relaunch();

    void set(Values values);
    /// Marks every mission up to and including this one as claimed.
    void claimMissions(int last);
    void pressAll(std::initializer_list<std::string_view> handlers);
    /// Presses a video's button once the video has loaded, sits through it, and closes it.
    void watchVideo(std::string_view handler);

    /// An integer key, which reads 0 if it is absent, and a text key, which must be there.
    std::int64_t number(std::string_view key);
    std::string string(std::string_view key);

    bool shown(const std::string& object) { return look(object).visible; }
    std::string text(const std::string& label) { return look(label).text.value(); }
    /// The elements of an array of scene objects that are shown.
    std::vector<int> shownOf(const std::string& array);
};

/// For tests that play one game with the default options.
class GameTest : public testing::Test, public PlayedGame {};

/// The name of one element of an array of scene objects.
inline std::string element(const std::string& array, int index) {
    return engine::Directory::element(array, index);
}

/// "1" and so many zeros, or other leading digits.
inline std::string zeros(std::size_t count, const std::string& leading = "1") {
    return leading + std::string(count, '0');
}
