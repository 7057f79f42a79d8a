/*
 * The switch has no default, so a value cast from outside the enum drops through to its decimal
 * number: 7 gives "7".
 */
#include "store/ConsumableLastPlaceOfUse.h"

std::string ToString(ConsumableLastPlaceOfUse place) {
    switch (place) {
    case ConsumableLastPlaceOfUse::GameBoard:
        return "GameBoard";
    case ConsumableLastPlaceOfUse::GameOverDialog:
        return "GameOverDialog";
    case ConsumableLastPlaceOfUse::ConsumableExpended:
        return "ConsumableExpended";
    }
    return std::to_string(static_cast<int>(place));
}
