#pragma once
// Connects the foundation's screen fade and application object to the game above them: the
// fade's tutorial gate (an In with an action skips its fade once the swipe tutorial is done)
// and the social network's activation report on every resume. The game executable installs
// them at start; a test's reset removes them.

namespace Marvolt::Brickmoor::Startup {

void InstallGameHooks();

} // namespace Marvolt::Brickmoor::Startup
