#pragma once
// Where a booster was last asked for; analytics sends its name as the "place" of a booster use.

#include <string>

enum class ConsumableLastPlaceOfUse { GameBoard = 0, GameOverDialog = 1, ConsumableExpended = 2 };

// "GameBoard", "GameOverDialog", "ConsumableExpended"; the number for any other value.
std::string ToString(ConsumableLastPlaceOfUse place);
