#pragma once
// Connects the foundation's screen fade and application object and the UI's frames to the
// game above them: the fade's tutorial gate (an In with an action skips its fade once the
// swipe tutorial is done), the social network's activation report on every resume, and the
// tall-screen answer the frames lay themselves out by (the tutorial manager's IsSabre). The game executable installs
// them at start; a test's reset removes them.

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks();

} // namespace Marvolt::Brickmoor::Startup
