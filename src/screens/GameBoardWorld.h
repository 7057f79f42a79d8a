#pragma once
// The game's answers to the board (BoardWorld): the tutorial's, the wallet's, the heroes', the
// league's and the tournament's state, and the HUD and the effects of the scene as they are.

namespace Marvolt::Brickmoor {

// Installs the game's answers for the board; start-up and every program that builds the game
// call it once before the board plays. It may be called again.
void InstallBoardWorld();

} // namespace Marvolt::Brickmoor
