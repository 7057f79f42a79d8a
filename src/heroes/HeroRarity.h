#pragma once
// How rare a hero is: it picks the card and coin tables of the hero's levels, its card price
// in the shop and the background of its card.

#include "foundation/Nrbf.h"

enum class HeroRarity { Common = 0, Rare = 1, Epic = 2 };
NRBF_ENUM(HeroRarity, "HeroRarity")
