#pragma once

#include "game/dealers/dealers.h"
#include "game/missions/missions_start.h"
#include "game/raids/raids.h"
#include "game/upgrades/farm.h"

namespace game {

/// Ends one run and begins the next. Whatever these features do not reset survives: bongs and perks, missions, the
/// raid earnings, worn packaging, store grants, countdowns and settings.
struct PrestigeReset {
    engine::Prefs& prefs;
    Wallet& wallet;
    Income& income;
    Levels& levels;
    Territories& territories;
    Dealers& dealers;
    Operations& operations;
    Farm& farm;
    Raids& raids;
    MissionProgress& missions;
    MissionsStart& missionsStart;

    void resetGame();
};

} // namespace game
