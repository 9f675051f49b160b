#pragma once

#include "game/missions/task.h"
#include "game/upgrades/upgrade.h"
#include "whole/player.h"

#include <initializer_list>
#include <span>

/// A player who knows the game, and works through it. Popups may spoil any one try, so everything is tried until the
/// save shows it done. What cannot be done throws.
class Career {
public:
    explicit Career(Player& player) : player_(player) {}

    /// Up to and including that one.
    void claimMissions(int last);
    void restartForBongs();
    void buyPerk();

private:
    struct Track {
        const char* opener;
        std::string keys; ///< What its price and level keys begin with.
        std::span<const game::Upgrade> rows;
    };

    template <class Done, class Try> void until(const std::string& aim, Done done, Try tryOnce);
    /// Presses these from the main screen on, as far as they can be reached.
    void visit(std::initializer_list<std::string_view> handlers);

    void getEstablished();
    void claimMission(int mission);
    void workOn(const game::Goal& goal);
    void raiseMoney(const engine::Amount& amount);
    void buyTowards(const Track& track, int row);
    void buyNextDealer();
    void doubleFarm();
    void collectFarm(const engine::Amount& amount);
    void watchVideo();

    static const Track cities;
    static const Track growPlaces;

    Player& player_;
};
