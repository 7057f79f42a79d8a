#pragma once
// The loading scene's sequence, the part of start-up that knows the game. What stands of it
// so far is the tall-screen check, which the sequence is to run when it begins and when it
// completes.

namespace Marvolt::Brickmoor::Loading {

class LoadingSequence {
public:
    // Writes the answer for the current screen to Tutorial::IsSabre, then raises
    // Loading::SabreAspectRatio when the screen is tall.
    static void CheckAspectRatio();
};

} // namespace Marvolt::Brickmoor::Loading
