#pragma once
// The kinds of chest the game hands out.

#include "foundation/Nrbf.h"

#include <cstdint>

enum class ChestType : int32_t {
    Envelope = 1,
    Box = 2,
    Gold = 3,
    Gift = 4,
    Legendary = 5,
    Subscription = 6,
    Tutorial = 7,
};
NRBF_ENUM(ChestType, "ChestType")

// The type's name as the game reports it ("Gold"); "Unknown" for a number outside the list.
inline const char* ChestTypeName(ChestType type) {
    switch (type) {
    case ChestType::Envelope:
        return "Envelope";
    case ChestType::Box:
        return "Box";
    case ChestType::Gold:
        return "Gold";
    case ChestType::Gift:
        return "Gift";
    case ChestType::Legendary:
        return "Legendary";
    case ChestType::Subscription:
        return "Subscription";
    case ChestType::Tutorial:
        return "Tutorial";
    }
    return "Unknown";
}
