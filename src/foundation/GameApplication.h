#pragma once
// Which platform the game runs on, as the game names it.

namespace Marvolt {

enum class Platform { Unknown = 0, Android = 1, iOS = 2, Editor = 3, Standalone = 4 };

class GameApplication {
public:
    // The Android player gives Android, the iPhone player iOS, an editor Editor; everything
    // else Unknown. Standalone is never given.
    static Marvolt::Platform Platform();
};

} // namespace Marvolt
