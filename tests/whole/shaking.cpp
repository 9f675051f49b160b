/*
 * Plays at random from a seed and checks after each action that the saved keys still make sense.
 * One Random decides what to do, which button or time to use and when to go back to the packet, so
 * a seed repeats a run only while the draws keep their number and order. A broken rule throws,
 * which ends the run at the action that broke it.
 */
#include "whole/shaking.h"

#include "engine/key.h"
#include "engine/random.h"
#include "whole/way_back.h"

#include <fmt/core.h>

#include <array>

namespace {

using engine::Random;

constexpr int actionsBetweenReturns = 250; ///< On average.

// The upper bound of range is exclusive, so the size itself is never drawn. Choices must not be
// empty.
template <class Choices> auto oneOf(const Choices& choices, Random& random) {
    return choices[random.range(0, static_cast<int>(choices.size()))];
}

void pressAnything(Player& player, Random& random) {
    // Only buttons that can be reached now are listed, so the press that follows does not fail for
    // want of one.
    const std::vector<std::string> buttons = player.buttons();
    // A video's only button ends it, so without some patience none would ever pay.
    if (buttons.empty() || (player.sees("adVideo") && random.range(0, 4) > 0)) {
        player.wait(3);
    } else {
        player.press(oneOf(buttons, random));
    }
}

// The times lie on both sides of the game's delays and countdowns.
constexpr std::array waits{0.05, 0.1, 0.2, 0.3, 0.3, 0.5, 0.5, 1.0, 1.0, 3.0, 6.0};
constexpr std::array absences{1.0, 45.0, 61.0, 900.0, 3700.0, 7300.0, 9e4, 3e5, 4e7};

void doAnything(Player& player, Random& random) {
    // Each bound closes a band, and its width is the chance in a thousand: 760 for a press, 100
    // for a tap, 90 for a wait. A roll of 955 passes the first three and lands below 972, so the
    // player goes away.
    const int roll = random.range(0, 1000);
    if (roll < 760) {
        pressAnything(player, random);
    } else if (roll < 860) {
        player.tap();
    } else if (roll < 950) {
        player.wait(oneOf(waits, random));
    } else if (roll < 972) {
        player.away(oneOf(absences, random));
    } else if (roll < 982) {
        // A negative absence sets the clock back, as a changed device clock would.
        player.away(-oneOf(absences, random));
    } else if (roll < 987) {
        player.focus();
    } else if (roll < 990) {
        player.setOnline(random.range(0, 3) > 0);
    } else if (roll < 994) {
        player.back();
    } else if (roll < 997) {
        player.quit();
    } else {
        player.kill();
    }
    // Quitting and killing are not the only ends, since the game may also ask to close. The next
    // action needs a running game.
    if (!player.playing()) player.launch();
}

void checkAmounts(Player& player) {
    using Form = engine::KeyRegistry::Form;
    for (const auto& [key, form, most] : engine::KeyRegistry::entries()) {
        if (form == Form::Any || form == Form::Integer) continue;
        const std::string text = player.text(key);
        // An empty text, a sign or an exponent fails here: "120" passes, "-5" and "1e9" do not. A
        // lone "-" passes only for an optional amount.
        const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
        const bool struckOut = form == Form::OptionalAmount && text == "-";
        if (!digits && !struckOut) throw std::runtime_error(fmt::format("{} is \"{}\"", key, text));
    }
    for (const char* key : {"totalbongs", "wildcards"}) {
        if (player.number(key) < 0) throw std::runtime_error(fmt::format("{} is {}", key, player.text(key)));
    }
}

void checkPackaging(Player& player) {
    for (const auto& [family, size] : {std::pair{"toppart", 9}, {"middlepart", 6}, {"bodypart", 6}, {"weedpart", 19}}) {
        int worn = 0;
        // Items count from 1, and only the text "1" counts as worn. Both none and two worn in a
        // family are errors.
        for (int item = 1; item <= size; ++item) worn += player.text(family + std::to_string(item)) == "1" ? 1 : 0;
        if (worn != 1) throw std::runtime_error(fmt::format("{} of the {} items are worn", worn, family));
    }
}

} // namespace

void shake(Player& player, std::uint32_t seed, int actions) {
    Random random(seed);
    for (int left = actions; left > 0; --left) {
        doAnything(player, random);
        checkAmounts(player);
        checkPackaging(player);
        // The last action is followed by a return whatever is drawn, so no run ends without proof
        // that the packet pays.
        if (left == 1 || random.range(0, actionsBetweenReturns) == 0) returnToPayingPacket(player);
    }
}
