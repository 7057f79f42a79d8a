#pragma once
// A hero of the roster. So far only its board pictures: a hero piece on the board is a tile
// that shows one of them.

#include "heroes/HeroId.h"

#include <optional>
#include <string>

class Hero {
public:
    // The hero's board picture: "1.1" followed by the id number; none outside the roster.
    static std::optional<std::string> GetSpriteName(HeroId id);
    // True for exactly the 22 board pictures.
    static bool IsHeroSprite(const std::string& spriteName);
    // The hero of a board picture (compared exactly), or none.
    static std::optional<HeroId> GetHeroName(const std::string& spriteName);
};
