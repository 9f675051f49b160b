#pragma once

#include "scene/layers.h"

namespace scene {

/// One of the round icons along the main screen's bottom and sides.
struct MainIcon {
    const char* name;
    const char* handler;
    const char* picture;
    const char* caption;
    Vec2 corner;   ///< Of the bottom edge.
    Vec2 position; ///< Unless the rules move it for a tall screen.

    /// Positions leave room for the banner whether it is there or not, so they count from below the free space.
    static Node& frame(Node& layer) { return layer.add().fillWidth().fillHeight(0, -Layers::bannerHeight); }
    /// The frame of the bottom row: as wide as its icons need to stand evenly, scaled to the panel's width, so that
    /// its outer icons line up with those at the sides.
    static Node& dock(Node& layer);
};

/// The bottom row's icons stand this far apart, the outer two this far in from its ends. The rules' places for a tall
/// screen are about these.
inline constexpr float dockStep = 130;
inline constexpr float dockInset = 70;
inline constexpr float dockWidth = 5 * dockStep + 2 * dockInset;

// clang-format off
namespace icon {
using anchor::bottom, anchor::bottomLeft, anchor::bottomRight;

inline constexpr MainIcon wardrobe  {"customizeIcon",     "CustomizeClick",        "icons/wardrobe",   "Packet",   bottomLeft,  {dockInset, 196}};
inline constexpr MainIcon store     {"storeIcon",         "StoreClick",            "icons/store",      "Store",    bottom,      {-1.5F * dockStep, 196}};
inline constexpr MainIcon dealers   {"reputationIcon",    "ReputationClick",       "icons/dealer",     "Dealers",  bottom,      {-0.5F * dockStep, 196}};
inline constexpr MainIcon growPlaces{"operationIcon",     "OperationsClick",       "icons/operations", "Grow",     bottom,      { 0.5F * dockStep, 196}};
inline constexpr MainIcon cities    {"territoryIcon",     "TeritoryClick",         "icons/territory",  "Cities",   bottom,      { 1.5F * dockStep, 196}};
inline constexpr MainIcon prestige  {"prestigeIcon",      "promtAtBongPopup",      "icons/prestige",   "Prestige", bottomRight, {-dockInset, 196}};
inline constexpr MainIcon farm      {"farmIconIcon",      "FarmClick",             "icons/farm",       "Farm",     bottomLeft,  {  70, 356}};
inline constexpr MainIcon magicBall {"magicBallIconIcon", "MagicBallClick",        "ball/ball_0",      "Magic",    bottomLeft,  {  70, 502}};
inline constexpr MainIcon deal      {"specialDealObject", "specialDealPopupClick", "icons/deal",       "Deal",     bottomLeft,  {  70, 650}};
inline constexpr MainIcon missions  {"missionsIcon",      "missionsClick",         "icons/missions",   "Missions", bottomRight, { -70, 356}};
inline constexpr MainIcon perks     {"bongMenu",          "PersitageClick",        "icons/bong",       "Perks",    bottomRight, { -70, 502}};
} // namespace icon
// clang-format on

/// What the top display and the bottom bar take of the main screen's height.
inline constexpr float displayHeight = 250;
inline constexpr float dockHeight = 172;
inline constexpr float testToolsHeight = theme::touch + theme::gap;

} // namespace scene
