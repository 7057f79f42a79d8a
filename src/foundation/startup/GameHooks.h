#pragma once
// Connects the layers below the game to it, once: installs the game's answers
// (foundation/GameAnswers) — the fade's tutorial gate (an In with an action skips its fade
// once the swipe tutorial is done), the social network's activation report on every resume,
// the tall-screen and banner answers the frames lay themselves out by (the tutorial
// manager's IsSabre, the hint banner's BannerShowed) and the first-run tutorial's state for
// the back action — and the tutorial's word on an established player (one past the first
// league), starts the platform's back key, and turns a save file that cannot be written into
// the mentor's word, once a run, that the game cannot be saved.
// The game executable installs them at start (after the engine has started); a test's reset
// removes them, and a second call replaces the answers with new ones of the same kind.

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks();

} // namespace Marvolt::Brickmoor::Startup
