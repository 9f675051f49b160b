#include "whole/way_back.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// Far more than can be open at once, or than the seconds for which anything holds its button back.
constexpr int patience = 60;

/// How the handlers end that lead towards the main screen. An earlier one is preferred.
constexpr auto waysOn = std::to_array<std::string_view>({
    "Close",
    "CloseClick",
    "NoClick",
    "OkayClick",
    "OkayAutoClick",
    "OkayClaimClick",
    "ClaimRewardClick",
    "farmUnlockclose",
    "commonThanksPopupClick",
    "missioniconPopupClick",
    "missionOpenBtnClick",
    "missionsclaimReward",
    "FBIwaitPopUpClick",
    "fbicard1click",
    "fbicardRedBtnclick",
    "fbicardGreenBtnclick",
    "fbicardgobackclick",
});

std::optional<std::string> wayOn(const std::vector<std::string>& buttons) {
    for (const std::string_view ending : waysOn) {
        const auto found =
            std::ranges::find_if(buttons, [&](const std::string& each) { return each.ends_with(ending); });
        if (found != buttons.end()) return *found;
    }
    return {};
}

bool autoClickerRuns(Player& player) {
    return std::ranges::any_of(std::array{"autoclicker", "autoclickerauto", "autoclickerthree"},
                               [&](const char* run) { return player.number(run) != 0; });
}

bool twoTapsRaiseMoney(Player& player) {
    for (int tap = 0; tap < 2; ++tap) {
        const engine::Amount before = player.money();
        player.tap();
        if (player.money() <= before) return false;
    }
    return true;
}

} // namespace

void returnToMainScreen(Player& player) {
    for (int step = 0; step < patience; ++step) {
        if (const auto handler = wayOn(player.buttons())) {
            player.press(*handler);
        } else if (player.canPress("StoreClick")) {
            return;
        } else if (player.sees("tutorialHand")) {
            player.tap();
        } else {
            player.wait(1);
        }
    }
    throw std::runtime_error(
        fmt::format("no way back to the main screen from the buttons [{}]", fmt::join(player.buttons(), ", ")));
}

void returnToPayingPacket(Player& player) {
    for (int step = 0; step < patience; ++step) {
        returnToMainScreen(player);
        // What an auto-clicker pays would pass for a tap. So would the cities' income, but not twice in a row.
        if (player.canPress("autoClickerOnClick")) {
            player.press("autoClickerOnClick");
        } else if (autoClickerRuns(player)) {
            player.wait(5);
        } else if (twoTapsRaiseMoney(player)) {
            return;
        }
    }
    throw std::runtime_error("the packet does not pay");
}
