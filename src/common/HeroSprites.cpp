/*
 * Maps heroes to their picture names and back through one table, built on first use, in which a
 * hero's number is the position, so the two lookups undo each other.
 */
#include "common/HeroSprites.h"

#include <vector>

namespace Marvolt::Brickmoor {

namespace {

const std::vector<std::string>& SpriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (int value = 0; value < HeroCount; ++value)
            out.push_back("1.1" + std::to_string(value));
        return out;
    }();
    return names;
}

} // namespace

std::optional<std::string> HeroSpriteName(HeroId id) {
    int value = static_cast<int>(id);
    // None is -1, so this test also turns it away before it could index the table.
    if (value < 0 || value >= HeroCount)
        return std::nullopt;
    return SpriteNames()[value];
}

std::optional<HeroId> HeroOfSprite(const std::string& spriteName) {
    const auto& names = SpriteNames();
    for (int value = 0; value < HeroCount; ++value)
        if (spriteName == names[value])
            return static_cast<HeroId>(value);
    return std::nullopt;
}

} // namespace Marvolt::Brickmoor
