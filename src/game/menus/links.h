#pragma once

#include <array>

// The keys of the settings that hold the outbound links.
namespace game::links {

inline constexpr const char* storePage = "store_page";
inline constexpr const char* feedback = "feedback";
inline constexpr const char* social = "social";

/// The maker's other games. The handler of each one's button is "moreGames" and its key.
inline constexpr std::array otherGames{"cindervale",  "brinewell", "reelvista", "garnetry",
                                       "chattertown", "muttsy",    "roomcraft"};

} // namespace game::links
