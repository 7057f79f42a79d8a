// Built into every program that links the game (the executable, the tests, the benchmarks):
// the board finds the game's answers installed before the program's first line runs, however
// the program builds its board.

#include "screens/GameBoardWorld.h"

namespace {

const bool installed = [] {
    Marvolt::Brickmoor::InstallBoardWorld();
    return true;
}();

} // namespace
