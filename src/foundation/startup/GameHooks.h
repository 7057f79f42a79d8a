#pragma once
// Connects the foundation's screen fade and application object and the UI's frames to the
// game above them: the fade's tutorial gate (an In with an action skips its fade once the
// swipe tutorial is done), the social network's activation report on every resume, the
// tall-screen answer the frames lay themselves out by (the tutorial manager's IsSabre), the
// back action: the first-run tutorial's state for the tutorial window's rule, and the
// platform's back key, and the booster use dialogs' questions to the player's settings
// (confirmations on, the do-not-ask-again choice, the skip rules), and the sound, music and
// mentor switches of the settings window and the main menu to the stored settings, and a save
// file that cannot be written to the mentor's word, once a run, that the game cannot be
// saved. The game executable
// installs them at start (after the engine has started); a test's reset removes them.

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks();

} // namespace Marvolt::Brickmoor::Startup
