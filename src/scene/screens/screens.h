/*
 * Declares the functions that build the game's screens out of nodes. Later calls lie above earlier
 * ones on the same layer, so the order of calls is the order of drawing. Where a screen takes
 * prefs it may keep the reference in callbacks that run long after the function returns, so prefs
 * must outlive the nodes.
 */
#pragma once

#include "engine/node.h"
#include "engine/prefs.h"

// Each adds one screen, with the popups that belong to it, on top of what its layer already holds.
namespace scene {

// Declared only, as references to it are all this header needs; callers of the page functions
// include sheet.h for the rest.
class Sheet;

// In test mode the packet sits lower, to leave room for the test tools.
void addPacket(engine::Node& layer, bool testMode);
void addMainMenu(engine::Node& layer, const engine::Node& panels, bool testMode);
void addUpgradePanels(engine::Node& layer, const engine::Prefs& prefs);
void addWardrobe(engine::Node& layer, const engine::Prefs& prefs);
void addStoreWindow(engine::Node& layer, const engine::Prefs& prefs);
void addMoreGames(engine::Node& layer);
void addWebPage(engine::Node& layer);
void addPerkMenu(engine::Node& layer, const engine::Prefs& prefs);
void addFarm(engine::Node& layer, const engine::Prefs& prefs);
void addPrestige(engine::Node& layer, const engine::Prefs& prefs);
void addMagicBall(engine::Node& layer);
void addSpecialDeal(engine::Node& layer);
void addMissionBoard(engine::Node& layer, const engine::Prefs& prefs);
void addAutoClickerPopups(engine::Node& layer);
void addLevelReward(engine::Node& layer, const engine::Prefs& prefs);
void addVideoPopups(engine::Node& layer);
void addStorePopups(engine::Node& layer);
void addTutorial(engine::Node& layer);
void addRaid(engine::Node& layer);
void addQuitDialog(engine::Node& layer, const engine::Prefs& prefs);
void addTaskToast(engine::Node& layer);

// The store window's pages.
void addStorePage(const Sheet& window, const engine::Prefs& prefs);
void addSettingsPage(const Sheet& window);
void addLeaderboardPage(const Sheet& window);

} // namespace scene
