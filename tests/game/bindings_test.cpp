#include "game/game_test.h"

#include <set>

namespace {

using Bindings = GameTest;

TEST_F(Bindings, EveryHandlerHasAButtonButForTheSpareOnes) {
    launch();
    std::set<std::string> unbound;
    for (const auto& entry : app().stage().handlers().all()) unbound.insert(entry.first);
    for (const engine::Button* button : app().stage().buttons()) unbound.erase(button->handler());

    // The deal's popup has room for two of the four deals, only offers take the banner away, and only
    // openers and purchases reveal rows.
    EXPECT_THAT(unbound, testing::UnorderedElementsAre("Deal2Click", "starterPackNoAutoClickerClick", "OnZelvanDestroy",
                                                       "commonTerritories", "commonReputation", "commonOperations"));
}

TEST_F(Bindings, AHandlerMustBeNamedByAnIdentifier) {
    engine::Handlers handlers;
    for (const char* name : {"", "Storage UnitClick", "2ndClick", "G-13Click"}) {
        EXPECT_THROW(handlers.add(name, [] {}), std::logic_error) << name;
    }
}

TEST_F(Bindings, TheCityPanelHasNoOffer) {
    start();
    press("TeritoryClick");
    EXPECT_THAT(buttons(), testing::UnorderedElementsAre(
                               "MoscowRussiaClick", "SanJoseCostaRicaClick", "LondonUnitedKingdomClick",
                               "TeritoryClose", "TeritoryTabClick", "ReputationTabClick", "OperationsTabClick"));
}

} // namespace
