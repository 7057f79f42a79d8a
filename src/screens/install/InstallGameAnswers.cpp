// Built into every program that links the game (the executable, the tests, the benchmarks):
// the board finds the game's answers, the player's settings the game's facts, and the parts
// beneath the screens the screens' answers, installed before the program's first line runs,
// however the program builds its board.

#include "screens/GameBoardWorld.h"
#include "screens/GameScreenAnswers.h"
#include "screens/GameSettingsFacts.h"

namespace {

const bool installed = [] {
    Marvolt::Brickmoor::InstallBoardWorld();
    Marvolt::Brickmoor::InstallSettingsFacts();
    Marvolt::Brickmoor::InstallScreenAnswers();
    return true;
}();

} // namespace
