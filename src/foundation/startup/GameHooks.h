#pragma once
// Connects the layers below the game to it, once: installs the game's answers
// (foundation/GameAnswers) — the fade's tutorial gate (an In with an action skips its fade
// once the swipe tutorial is done), the social network's activation report on every resume,
// the tall-screen and banner answers the frames lay themselves out by (the tutorial
// manager's IsSabre, the hint banner's BannerShowed), the first-run tutorial's state for the
// back action, the booster use dialogs' questions to the player's settings (confirmations
// on, the do-not-ask-again choice, the skip rules) and the sound, music, mentor and rate-me
// switches to the stored settings — starts the platform's back key, and turns a save file
// that cannot be written into the mentor's word, once a run, that the game cannot be saved.
// The game executable installs them at start (after the engine has started); a test's reset
// removes them, and a second call replaces the answers with new ones of the same kind.

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks();

} // namespace Marvolt::Brickmoor::Startup
