#pragma once
// A band of final places of a league table (both ends included) and the chest it earns.

#include "common/ChestType.h"

#include <cstdint>

class Group {
public:
    uint32_t placeMin = 0;
    uint32_t placeMax = 0;
    ChestType chestType = ChestType::Gift;

    Group() = default;
    Group(uint32_t placeMin, uint32_t placeMax, ChestType chestType)
        : placeMin(placeMin), placeMax(placeMax), chestType(chestType) {}

    bool Contains(uint32_t place) const { return placeMin <= place && place <= placeMax; }
};
