#pragma once
// The sound bank's ears on the game: the player's league picks the music playlist, the run's
// first game start starts the music, every game start plays a swipe and every merge the
// building sound, and a league change moves to the new league's playlist.

#include "common/LeagueType.h"
#include "foundation/GameSoundManager.h"

class Board;
class GameStartEventArgs;
class MatchingEventArgs;

namespace Marvolt::Brickmoor {

class Cell;

class GameSoundHooks {
public:
    // Connects the bank (GameSoundManager::Instance()) to the league table and the board and
    // sets the effects volume to 0.8. Once per run: later calls do nothing. It is the
    // loading sequence's to call, once that is built. A test's reset disconnects it.
    static void Initialize();

    // The playlist of a league: Bootcamp, Medieval, Ultimate their own; Modern and Hitech
    // HiTechSoundList; Quella, None and any other value QuellaSoundList.
    static const GameSoundManager::Clips& LeagueSoundList(const GameSoundManager& bank, LeagueType league);

    // The first one of the run removes itself and starts the music after a short dip.
    static void Board_GameStarting(const GameStartEventArgs& e);
    // A random swipe clip 0.1 s later at volume 0.3.
    static void Board_GameStart(Board& sender, const GameStartEventArgs& e);
    // The building sound.
    static void Cell_MatchingStart(Cell& sender, const MatchingEventArgs& e);
};

} // namespace Marvolt::Brickmoor
