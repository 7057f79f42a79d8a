// Built into every program that links the game (the executable, the tests, the benchmarks):
// the board finds the game's answers, and the player's settings the game's facts, installed
// before the program's first line runs, however the program builds its board.

#include "screens/GameBoardWorld.h"
#include "screens/GameSettingsFacts.h"

namespace {

const bool installed = [] {
    Marvolt::Brickmoor::InstallBoardWorld();
    Marvolt::Brickmoor::InstallSettingsFacts();
    return true;
}();

} // namespace
