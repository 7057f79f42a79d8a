#pragma once
// The tutorial controller: owns the saved tutorial flags (TutorialData) for the whole run and
// offers every flag as a static property, which the rest of the game reads as gates; a
// setter saves the record at once. It also holds the run-time tutorial state: the shared
// pointing finger, whether the screen is tall, and the switches and events that keep the
// one-time lessons from overlapping.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "foundation/Event.h"
#include "foundation/Manager.h"
#include "tutorials/TutorialData.h"

#include <functional>
#include <memory>

namespace Marvolt::Brickmoor::Tutorials {

class Finger;
class Level;

class Tutorial : public Marvolt::Manager<Tutorial, TutorialData> {
public:
    // Run-time state, never saved.

    // The one pointing hand of every lesson; null until Load has run (or once it is gone).
    engine::Ref<Marvolt::Brickmoor::Tutorials::Finger> Finger;
    // The screen is tall (height / width at least 2). Written by start-up at each tall-screen
    // check, before Loading.SabreAspectRatio is raised; false at launch.
    bool IsSabre = false;
    // The tutorial level started last.
    std::shared_ptr<Level> _currentLevel;

    // Makes sure the pointing finger exists: the first call creates it, parked off screen.
    static void Load();
    // The finger, made first when there is none yet.
    static Marvolt::Brickmoor::Tutorials::Finger* LoadedFinger();
    // Parks the finger when there is one.
    static void HideFinger();
    // Creates the last tutorial level (the hero choice with the finger), makes it the
    // current level and starts it.
    void LoadTutorialLevelWithFinger();

    // The intro comics were created in this run (the first launch).
    static bool AfterComics();
    static void SetAfterComics(bool value);
    // The first-mission lesson is on screen.
    static bool IsMissionTutorialInProgress();
    static void SetIsMissionTutorialInProgress(bool value);
    // The tournament position-up lesson is on screen.
    static bool IsTournamentPositionTutorialInProgress();
    static void SetIsTournamentPositionTutorialInProgress(bool value);
    // Raised when the first-mission lesson ends.
    static Marvolt::Event<>& MissionTutorialCompleted();
    // Raised when the position-up lesson ends.
    static Marvolt::Event<>& TournamentPositionTutorialCompleted();
    // Raised by OnCompleted and OnCompleteLevel (with the level number).
    static Marvolt::Event<>& Completed();
    static Marvolt::Event<int>& CompleteLevel();
    void OnCompleted();
    void OnCompleteLevel(int level);

    // The saved flags. A getter reads the record (loading it on first use); a setter writes
    // the flag and saves the record, except where said otherwise.

    // The whole first-run sequence is finished.
    static bool IsCompleted();
    static void SetIsCompleted(bool value);
    // The tutorial tournament has ended (results claimed, league map opened).
    static bool IsGiftGiven();
    static void SetIsGiftGiven(bool value);
    // The first-run sequence is still running. Saved only when the value changes.
    static bool IsFirstStartGameBeforeTutorials();
    static void SetIsFirstStartGameBeforeTutorials(bool value);
    // The game HUD has seen its first window close after the comics. Saved only when the
    // value changes.
    static bool IsFirstCloseWindowBeforeTutorials();
    static void SetIsFirstCloseWindowBeforeTutorials(bool value);
    static bool IsTournamentComplete();
    static void SetIsTournamentComplete(bool value);
    static bool IsTournamentPositionUpComplete();
    static void SetIsTournamentPositionUpComplete(bool value);
    static bool IsFirstMatchingHelpComplete();
    static void SetIsFirstMatchingHelpComplete(bool value);
    // The intro comics were completed once; false marks the very first launch.
    static bool SwipeCompleted();
    static void SetSwipeCompleted(bool value);
    // The help window of each booster was closed once.
    static bool ShuffleTutorialCompleted();
    static void SetShuffleTutorialCompleted(bool value);
    static bool DestroyTutorialCompleted();
    static void SetDestroyTutorialCompleted(bool value);
    static bool UndoTutorialCompleted();
    static void SetUndoTutorialCompleted(bool value);
    static bool ChangeTutorialCompleted();
    static void SetChangeTutorialCompleted(bool value);
    // The first-mission lesson is done.
    static bool IsEasyMissionCompleted();
    static void SetIsEasyMissionCompleted(bool value);
    // Places gained during the position-up lesson; saved when it changes, so that a quit
    // keeps the places counted.
    static int PositionUpCount();
    static void SetPositionUpCount(int value);
    static int FirstMatchingStepsCount();
    static void SetFirstMatchingStepsCount(int value);
    static bool IsFirstOpen();
    static void SetIsFirstOpen(bool value);
    // The first free gift (movie reward) was claimed.
    static bool IsMovieTutorialCompleted();
    static void SetIsMovieTutorialCompleted(bool value);
    // The tutorial league table has been created.
    static bool TournamentDataCreated();
    static void SetTournamentDataCreated(bool value);
    // The step (1 to 6) of the tutorial tournament.
    static int TournamentFlag();
    static void SetTournamentFlag(int value);

    // Whether the player has played past the tutorial (a league row above the first league),
    // asked when the record could not be read; installed by the game. A damaged record of
    // such a player is taken as a complete first run instead of replaying it.
    static std::function<bool()>& EstablishedPlayer();

    ~Tutorial() override;

private:
    friend class Marvolt::Manager<Tutorial, TutorialData>;
    Tutorial();

    static TutorialData& Record() { return Instance().Data(); }
    template <class T> static void Write(T TutorialData::*field, T value);

    bool afterComics_ = false;
    bool missionTutorialInProgress_ = false;
    bool tournamentPositionTutorialInProgress_ = false;
    Marvolt::Event<> missionTutorialCompleted_;
    Marvolt::Event<> tournamentPositionTutorialCompleted_;
    Marvolt::Event<> completed_;
    Marvolt::Event<int> completeLevel_;
    Marvolt::HandlerId newDataHandler_ = 0;
};

} // namespace Marvolt::Brickmoor::Tutorials
