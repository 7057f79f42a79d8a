#pragma once
// The ids of the side menus of the game screen.

#include "ui/IdNames.h"

#include <string>

enum class SideMenuID : int {
    Unregistered = 0,
    Store = 1,
    Gameplay = 2,
    Missions = 3,
};

// The names of the ids, by value.
inline constexpr const char* SideMenuIDNames[] = {
    "Unregistered",
    "Store",
    "Gameplay",
    "Missions",
};

// The id's name ("Store"); a value that is no id reads as its number.
inline std::string ToString(SideMenuID id) { return IdName(SideMenuIDNames, static_cast<int>(id)); }
