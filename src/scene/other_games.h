/*
 * Pairs each key in the links' list of other games with a name and a slogan, and derives the path
 * of its picture from the key.
 */
#pragma once

#include "game/menus/links.h"

#include <array>
#include <string>

namespace scene {

/// One of the maker's other games, for the house advertisements and the more-games popup.
struct OtherGame {
    const char* key;
    const char* name;
    const char* slogan;

    std::string picture() const { return std::string("games/") + key; }
};

// The size follows the links' list. A game added there without a row here would compile, but leave
// null pointers, which picture() cannot take.
inline constexpr std::array<OtherGame, game::links::otherGames.size()> otherGames{{
    {game::links::otherGames[0], "Cindervale", "Hatch a dragon, warm a valley"},
    {game::links::otherGames[1], "Brinewell", "Dive for the deepest treasure"},
    {game::links::otherGames[2], "Reelvista", "The big one is still out there"},
    {game::links::otherGames[3], "Garnetry", "Match gems, make them shine"},
    {game::links::otherGames[4], "Chattertown", "A town that can't keep a secret"},
    {game::links::otherGames[5], "Muttsy", "Raise the very best boy"},
    {game::links::otherGames[6], "Roomcraft", "Make every room a home"},
}};

} // namespace scene
