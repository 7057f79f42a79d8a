#include "heroes/Hero.h"

std::optional<std::string> Hero::GetSpriteName(HeroId id) {
    int value = static_cast<int>(id);
    if (value < 0 || value >= HeroCount)
        return std::nullopt;
    return "1.1" + std::to_string(value);
}

bool Hero::IsHeroSprite(const std::string& spriteName) { return GetHeroName(spriteName).has_value(); }

std::optional<HeroId> Hero::GetHeroName(const std::string& spriteName) {
    for (int value = 0; value < HeroCount; ++value)
        if (spriteName == "1.1" + std::to_string(value))
            return static_cast<HeroId>(value);
    return std::nullopt;
}
