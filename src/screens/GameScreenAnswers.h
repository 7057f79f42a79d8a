#pragma once
// The screens' answers to the game's parts beneath them (ScreenAnswers): the confetti, the
// effects, the HUD and the hint banner of the scene as they are.

namespace Marvolt::Brickmoor {

// Installs the screens' answers; every program that builds the game runs it once as it starts.
// It may be called again.
void InstallScreenAnswers();

} // namespace Marvolt::Brickmoor
