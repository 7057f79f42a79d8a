#pragma once
// The names of the heroes' pictures on the board ("1.10" … "1.121", one a hero of the roster),
// and the hero a picture shows.

#include "common/HeroId.h"

#include <optional>
#include <string>

namespace Marvolt::Brickmoor {

// The picture of a hero of the roster; none for a value outside it.
std::optional<std::string> HeroSpriteName(HeroId id);
// The hero whose picture the name is, if any.
std::optional<HeroId> HeroOfSprite(const std::string& spriteName);

} // namespace Marvolt::Brickmoor
