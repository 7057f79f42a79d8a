#pragma once
// The game's scenes by name, as the executable and the start-up tests load them:
//   "Splash"   the splash camera over its backdrop, the maker's and the publisher's logos,
//              the splash fade and the SplashScreen that runs start-up;
//   "Loading"  the loading screen, drawn by its own camera over everything: the backdrop,
//              the game's logo, the hints on their panel, the fade, and the LoadingSequence;
//   "Game"     the game screen (GameScene).
// The pictures of the first two are drawn by tools/startup/make_startup_pictures.py.

namespace Marvolt::Brickmoor::Startup {

// Registers the three scenes (again: the same builders).
void RegisterScenes();
// The scene the game starts with.
inline constexpr const char* FirstScene = "Splash";
// The loading screen's backdrop.
inline constexpr const char* LoadingBackgroundSprite = "Loading/background";

} // namespace Marvolt::Brickmoor::Startup
