#pragma once
// What the layers below the game ask of it, in one interface that start-up installs once
// (Startup::InstallGameHooks): the screen fade's tutorial gate, the tall-screen and banner
// answers the UI's frames lay themselves out by, the first-run tutorial's state for the back
// action, and the word that the application came back to the front. A lower part calls
// GameAnswers::Current(); until start-up has installed the game's answers (and after a test's
// reset) the defaults of this class answer: nothing is tall or skipped, the tutorial is
// complete.
//
//     struct Tall : Marvolt::GameAnswers {
//         bool IsSabre() override { return true; }
//     };
//     Marvolt::GameAnswers::Install(std::make_shared<Tall>()); // a test's own answers
//
// Main thread only.

#include "engine/Installable.h"

namespace Marvolt {

class GameAnswers : public engine::Installable<GameAnswers, engine::AtReset::Forgotten> {
public:
    virtual ~GameAnswers() = default;

    // The screen fade: an In with an action skips its fade and runs the action at once.
    virtual bool SkipFadeWithAction() { return false; }
    // The application came back to the front (before its listeners hear it).
    virtual void ReportActivation() {}

    // The UI's frames: the screen was found tall; the hint banner has shown already.
    virtual bool IsSabre() { return false; }
    virtual bool BannerShowed() { return false; }
    // The back action: the first-run tutorial is complete.
    virtual bool IsTutorialCompleted() { return true; }
};

} // namespace Marvolt
