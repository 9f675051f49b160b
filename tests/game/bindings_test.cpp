#include "game/game_test.h"

#include <set>

namespace {

using Bindings = GameTest;

TEST_F(Bindings, EveryHandlerHasAButtonButForTheSpareOnes) {
    launch();
    std::set<std::string> unbound;
    for (const auto& entry : app().stage().handlers().all()) unbound.insert(entry.first);
    for (const engine::Button* button : app().stage().buttons()) unbound.erase(button->handler());

    // The deal's popup has room for two of the four deals, and only offers take the banner away.
    EXPECT_THAT(unbound,
                testing::UnorderedElementsAre("Deal2Click", "starterPackNoAutoClickerClick", "OnZelvanDestroy"));
}

} // namespace
