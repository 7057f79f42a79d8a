// Built into every program that links the game (the executable, the tests, the benchmarks):
// the board finds the game's answers, the player's settings the game's facts, the parts
// beneath the screens the screens' answers, and those beneath the missions, the tournament, the
// chests, the store and the heroes theirs, installed before the program's first line runs, however the
// program builds its board.

#include "chests/GameChestAnswers.h"
#include "heroes/GameHeroAnswers.h"
#include "missions/GameMissionAnswers.h"
#include "screens/GameBoardWorld.h"
#include "screens/GameScreenAnswers.h"
#include "screens/GameSettingsFacts.h"
#include "store/GameStoreAnswers.h"
#include "tournament/GameTournamentAnswers.h"

namespace {

const bool installed = [] {
    Marvolt::Brickmoor::InstallBoardWorld();
    Marvolt::Brickmoor::InstallSettingsFacts();
    Marvolt::Brickmoor::InstallScreenAnswers();
    InstallStoreAnswers();
    InstallHeroAnswers();
    Missions::InstallMissionAnswers();
    InstallTournamentAnswers();
    InstallChestAnswers();
    return true;
}();

} // namespace
