/*
 * Checks how large sums are written, first by calling the conversion directly and then by reading
 * the money label of a relaunched game.
 */
#include "game/core/notation.h"
#include "game/game_test.h"

namespace {

using Notation = GameTest;

TEST_F(Notation, ShortFormKeepsTheLeadingDigitsAndNeverRounds) {
    // One or two leading digits get two decimals and three get none, the rest being cut: 12345
    // gives 12.34K, 999999 gives 999K. From 10^15 on, two letters count up in steps of 1000, and
    // at 10^120 the digits come back unchanged.
    const std::pair<std::string, std::string> cases[]{
        {"", ""},
        {"999", "999"},
        {"1000", "1.00K"},
        {"1999", "1.99K"},
        {"12345", "12.34K"},
        {"999999", "999K"},
        {"1234567", "1.23M"},
        {zeros(9), "1.00B"},
        {zeros(14), "100T"},
        {zeros(15), "1.00AA"},
        {zeros(90), "1.00AZ"},
        {zeros(93), "1.00BA"},
        {zeros(114, "1234"), "1.23BI"},
        {zeros(116, "1234"), "123BI"},
        {zeros(120), zeros(120)},
    };
    for (const auto& [digits, shortened] : cases) EXPECT_EQ(game::Calculations(digits), shortened);
}

TEST_F(Notation, MoneyLabelSpellsOutAmountsBelowAMillion) {
    const std::pair<std::string, std::string> cases[]{
        {"0", "=W 0"},          {"999", "=W 999"},        {"1000", "=W 1,000"},
        {"12345", "=W 12,345"}, {"999999", "=W 999,999"}, {"1000000", "=W 1.00M"},
    };
    start();
    for (const auto& [money, label] : cases) {
        set("gamescore", money);
        relaunch();
        EXPECT_EQ(text("gameScoreLabel"), label);
    }
}

} // namespace
