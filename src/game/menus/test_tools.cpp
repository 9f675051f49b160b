#include "game/menus/test_tools.h"

#include "game/core/amounts.h"

namespace game {

void TestMode::start() {
    for (Node* object : testGamebjects_) object->setActive(isTestMode_);
}

TestTools::TestTools(const Context& context, Raids& raids) : Feature(context) {
    bind("tempSMALLExtra", &TestTools::tempSMALLExtra);
    bind("tempFBI", [&raids] { raids.tempFBI(); });
    bind("reset", &TestTools::reset);
}

// The label shows every digit until the money next changes.
void TestTools::tempSMALLExtra() {
    prefs_.add(keys::gamescore, 9 * powerOfTen(34));
    gameScoreLabel_.setText("=W " + prefs_.text(keys::gamescore));
}

// The quit ends the frame here, so nothing is written after the deletion.
void TestTools::reset() {
    prefs_.deleteAll();
    stage_.quit();
}

} // namespace game
