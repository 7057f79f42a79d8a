#pragma once
// The ids of the full menus. Unregistered is the main menu's id before it has registered.

#include "ui/IdNames.h"

#include <string>

enum class MenuID : int {
    Unregistered = 0,
    Game = 1,
    Main = 2,
    LeagueMap = 3,
};

// The names of the ids, by value.
inline constexpr const char* MenuIDNames[] = {
    "Unregistered",
    "Game",
    "Main",
    "LeagueMap",
};

// The id's name ("Game"); a value that is no id reads as its number.
inline std::string ToString(MenuID id) { return IdName(MenuIDNames, static_cast<int>(id)); }
