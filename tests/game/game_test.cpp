/*
 * Builds the shared helpers on top of the playtest driver: they prepare a save while the game is
 * closed, press several buttons in a row, and read keys and labels back.
 */
#include "game/game_test.h"

#include <fmt/core.h>

void PlayedGame::start(Values values) {
    // The first launch creates the save of a new game. The keys are written after the quit, so
    // that the second launch reads them, and the test's own values come last, so that they win
    // over the defaults.
    launch();
    quit();
    set({{"didtutorialfinish", 1},
         {"tutorialHand", 1},
         {"purchasednoads", 1},
         {"operationsunlock", 1},
         {"missionIcon", 1},
         {"specialdealoffer", 0}});
    set(values);
    launch();
}

void PlayedGame::relaunch() {
    quit();
    set("specialdealoffer", 0);
    launch();
}

void PlayedGame::set(Values values) {
    for (const auto& [key, value] : values) set(key, value);
}

void PlayedGame::claimMissions(int last) {
    for (int mission = 1; mission <= last; ++mission) set(fmt::format("completedmission{}", mission), 1);
}

void PlayedGame::pressAll(std::initializer_list<std::string_view> handlers) {
    for (const std::string_view handler : handlers) press(handler);
}

void PlayedGame::watchVideo(std::string_view handler) {
    wait(0.5);
    press(handler);
    wait(5);
    press("adClose");
}

std::int64_t PlayedGame::number(std::string_view key) {
    // Throws if the key holds text, as string() does for a number.
    return std::get<std::int64_t>(get(key).value_or(0));
}

std::string PlayedGame::string(std::string_view key) {
    return std::get<std::string>(get(key).value());
}

std::vector<int> PlayedGame::shownOf(const std::string& array) {
    std::vector<int> indices;
    // Counts up until an element is missing, so a gap in the numbering would end the search early.
    for (int index = 0; app().stage().directory().find(element(array, index)); ++index) {
        if (shown(element(array, index))) indices.push_back(index);
    }
    return indices;
}
