#pragma once
// What the layers below the game ask of it, in one interface that start-up installs once
// (Startup::InstallGameHooks): the screen fade's tutorial gate, the tall-screen and banner
// answers the UI's frames lay themselves out by, the first-run tutorial's state for the back
// action, the booster use dialogs' questions to the player's settings, the sound, music and
// mentor switches, and the word that the application came back to the front. A lower part
// calls GameAnswers::Current(); until start-up has installed the game's answers (and after a
// test's reset) the defaults of this class answer: nothing is tall, skipped or muted, the
// tutorial is complete, the dialogs ask, a change of a setting is not kept.
//
//     struct Tall : Marvolt::GameAnswers {
//         bool IsSabre() override { return true; }
//     };
//     Marvolt::GameAnswers::Install(std::make_shared<Tall>()); // a test's own answers
//
// Main thread only.

#include <memory>

namespace Marvolt {

class GameAnswers {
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

    // The booster use dialogs: the player is asked before a booster is used; the
    // do-not-ask-again choice; the skip rules of Shuffle, Change and Destroy.
    virtual bool ShowDialog() { return true; }
    virtual void SetShowDialog(bool) {}
    virtual bool IsShuffleDialogSkipped() { return false; }
    virtual bool IsChangeDialogSkipped() { return false; }
    virtual bool IsDestroyDialogSkipped() { return false; }

    // The player's switches as stored, and storing a change (the sound and music setters
    // mute or unmute the audio). The mentor setter takes a switch's report (true = switched
    // off); the rate-me answer says whether the window may come again.
    virtual bool MuteSound() { return false; }
    virtual void SetMuteSound(bool) {}
    virtual bool MuteMusic() { return false; }
    virtual void SetMuteMusic(bool) {}
    virtual bool IsShowMentorAll() { return true; }
    virtual void SetIsShowMentorAll(bool) {}
    virtual bool ShowWindowRateMe() { return true; }
    virtual void SetShowWindowRateMe(bool) {}

    // The answers installed last, else the defaults.
    static GameAnswers& Current();
    // Replaces the answers; null goes back to the defaults. A test's reset does that too.
    static void Install(std::shared_ptr<GameAnswers> answers);
    static bool Installed();
};

} // namespace Marvolt
