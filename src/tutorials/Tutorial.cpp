/*
 * Keeps the saved tutorial flags behind static getters and setters. A getter reads a field of the
 * one record through Record(), and a setter goes through Write, which changes the field and saves
 * the record. The run-time switches and events sit in the same instance but never reach the
 * record. The constructor listens for a newly created record and decides, when the old file could
 * not be read, whether the player starts over or counts as past the first run. The shared finger
 * is made on demand by Load.
 */
#include "tutorials/Tutorial.h"

#include "engine/Log.h"
#include "engine/Resettable.h"
#include "engine/World.h"
#include "foundation/Storage.h"
#include "tutorials/Finger.h"
#include "tutorials/LastTutorialWithFinger.h"

namespace Marvolt::Brickmoor::Tutorials {

Tutorial::Tutorial() {
    // A fresh record after a file that could not be read: the player starts the tutorial
    // over, and the log says why.
    newDataHandler_ = NewDataCreated().Add([this] {
        // A new record without a read failure keeps its first-launch defaults, and nothing is
        // logged.
        if (!Marvolt::Storage::CouldNotRead(FileName()))
            return;
        // The question may not be installed, and calling an empty std::function throws, so it is
        // tested before it is asked. Without it the player counts as new.
        if (auto& established = EstablishedPlayer(); established && established()) {
            engine::Log::Warning("The saved tutorial flags could not be read; the player has left the "
                                 "first league, so the first run is taken as complete");
            // Only the flags of the first run are changed. The booster, mission and position-up
            // flags keep their defaults and read as not yet done. The fields are written directly,
            // and this handler does not call Save itself.
            TutorialData& data = Data();
            data.SwipeCompleted = true;
            data.TournamentDataCreated = true;
            // The tutorial tournament counts its steps from 1 to 6, so 6 stands for the last one.
            data.TournamentFlag = 6;
            data.IsGiftGiven = true;
            data.IsFirstStartGameBeforeTutorials = false;
            data.IsComplete = true;
            data.IsTournamentComplete = true;
            return;
        }
        engine::Log::Warning(
            "The saved tutorial flags could not be read; the tutorial starts from the beginning");
    });
}

// The handler captures this, so it has to leave the event before the object is gone.
Tutorial::~Tutorial() { NewDataCreated().Remove(newDataHandler_); }

void Tutorial::Load() {
    Tutorial& tutorial = Instance();
    // The reference reads as null again once the finger is gone, so a later call then makes a new
    // one; otherwise repeated calls change nothing.
    if (tutorial.Finger)
        return;
    Marvolt::Brickmoor::Tutorials::Finger* finger =
        Marvolt::Brickmoor::Tutorials::Finger::Create(engine::Vector3(1000, 1000, 0));
    // Without this a scene load would destroy the finger and leave the shared reference null.
    engine::DontDestroyOnLoad(finger->gameObject());
    tutorial.Finger = finger;
}

Marvolt::Brickmoor::Tutorials::Finger* Tutorial::LoadedFinger() {
    Load();
    return Instance().Finger.get();
}

void Tutorial::HideFinger() {
    // Reads the reference without calling Load, so hiding never creates a finger.
    if (Marvolt::Brickmoor::Tutorials::Finger* finger = Instance().Finger.get())
        finger->Hide();
}

void Tutorial::LoadTutorialLevelWithFinger() {
    // The level becomes current before Start runs, so code reached from Start already finds it in
    // _currentLevel. The level held before is released here unless someone else still shares it.
    _currentLevel = std::make_shared<LastTutorialWithFinger>();
    _currentLevel->Start();
}

bool Tutorial::AfterComics() { return Instance().afterComics_; }
void Tutorial::SetAfterComics(bool value) { Instance().afterComics_ = value; }
bool Tutorial::IsMissionTutorialInProgress() { return Instance().missionTutorialInProgress_; }
void Tutorial::SetIsMissionTutorialInProgress(bool value) { Instance().missionTutorialInProgress_ = value; }
bool Tutorial::IsTournamentPositionTutorialInProgress() {
    return Instance().tournamentPositionTutorialInProgress_;
}
void Tutorial::SetIsTournamentPositionTutorialInProgress(bool value) {
    Instance().tournamentPositionTutorialInProgress_ = value;
}
Marvolt::Event<>& Tutorial::MissionTutorialCompleted() { return Instance().missionTutorialCompleted_; }
Marvolt::Event<>& Tutorial::TournamentPositionTutorialCompleted() {
    return Instance().tournamentPositionTutorialCompleted_;
}
Marvolt::Event<>& Tutorial::Completed() { return Instance().completed_; }
Marvolt::Event<int>& Tutorial::CompleteLevel() { return Instance().completeLevel_; }
// Only raises the event; the saved IsComplete flag is changed separately, through SetIsCompleted.
void Tutorial::OnCompleted() { completed_.SafeInvoke(); }
void Tutorial::OnCompleteLevel(int level) { completeLevel_.SafeInvoke(level); }

// T is deduced from the field and from the value, so both types must match exactly; the counters
// therefore pass int32_t{value}. The field changes before Save, so the saved record holds the new
// value. Nothing is compared here: an unchanged value is saved too.
template <class T> void Tutorial::Write(T TutorialData::*field, T value) {
    Record().*field = value;
    Instance().Save();
}

bool Tutorial::IsCompleted() { return Record().IsComplete; }
void Tutorial::SetIsCompleted(bool value) { Write(&TutorialData::IsComplete, value); }
bool Tutorial::IsGiftGiven() { return Record().IsGiftGiven; }
void Tutorial::SetIsGiftGiven(bool value) { Write(&TutorialData::IsGiftGiven, value); }

bool Tutorial::IsFirstStartGameBeforeTutorials() { return Record().IsFirstStartGameBeforeTutorials; }
void Tutorial::SetIsFirstStartGameBeforeTutorials(bool value) {
    // Compared first, so setting the same value again costs no save.
    if (Record().IsFirstStartGameBeforeTutorials != value)
        Write(&TutorialData::IsFirstStartGameBeforeTutorials, value);
}
bool Tutorial::IsFirstCloseWindowBeforeTutorials() { return Record().IsFirstCloseWindowBeforeTutorials; }
void Tutorial::SetIsFirstCloseWindowBeforeTutorials(bool value) {
    if (Record().IsFirstCloseWindowBeforeTutorials != value)
        Write(&TutorialData::IsFirstCloseWindowBeforeTutorials, value);
}

bool Tutorial::IsTournamentComplete() { return Record().IsTournamentComplete; }
void Tutorial::SetIsTournamentComplete(bool value) { Write(&TutorialData::IsTournamentComplete, value); }
bool Tutorial::IsTournamentPositionUpComplete() { return Record().IsTournamentPositionUpComplete; }
void Tutorial::SetIsTournamentPositionUpComplete(bool value) {
    Write(&TutorialData::IsTournamentPositionUpComplete, value);
}
bool Tutorial::IsFirstMatchingHelpComplete() { return Record().IsFirstMatchingHelpComplete; }
void Tutorial::SetIsFirstMatchingHelpComplete(bool value) {
    Write(&TutorialData::IsFirstMatchingHelpComplete, value);
}
bool Tutorial::SwipeCompleted() { return Record().SwipeCompleted; }
void Tutorial::SetSwipeCompleted(bool value) { Write(&TutorialData::SwipeCompleted, value); }
bool Tutorial::ShuffleTutorialCompleted() { return Record().ShuffleTutorialCompleted; }
void Tutorial::SetShuffleTutorialCompleted(bool value) {
    Write(&TutorialData::ShuffleTutorialCompleted, value);
}
bool Tutorial::DestroyTutorialCompleted() { return Record().DestroyTutorialCompleted; }
void Tutorial::SetDestroyTutorialCompleted(bool value) {
    Write(&TutorialData::DestroyTutorialCompleted, value);
}
bool Tutorial::UndoTutorialCompleted() { return Record().UndoTutorialCompleted; }
void Tutorial::SetUndoTutorialCompleted(bool value) { Write(&TutorialData::UndoTutorialCompleted, value); }
bool Tutorial::ChangeTutorialCompleted() { return Record().ChangeTutorialCompleted; }
void Tutorial::SetChangeTutorialCompleted(bool value) {
    Write(&TutorialData::ChangeTutorialCompleted, value);
}
bool Tutorial::IsEasyMissionCompleted() { return Record().IsEasyMissionCompleted; }
void Tutorial::SetIsEasyMissionCompleted(bool value) { Write(&TutorialData::IsEasyMissionCompleted, value); }

int Tutorial::PositionUpCount() { return Record().PositionUpCount; }
void Tutorial::SetPositionUpCount(int value) {
    // A count going from 2 to 3 is saved, while setting 3 once more writes nothing.
    if (Record().PositionUpCount != value)
        Write(&TutorialData::PositionUpCount, int32_t{value});
}

// Kept process-wide and not in the Tutorial instance, so installing the function does not need the
// instance, whose constructor sets up the handler that asks it.
std::function<bool()>& Tutorial::EstablishedPlayer() { return engine::ProcessWide<std::function<bool()>>(); }

int Tutorial::FirstMatchingStepsCount() { return Record().FirstMatchingStepsCount; }
void Tutorial::SetFirstMatchingStepsCount(int value) {
    // Unlike PositionUpCount, this counter is saved on each call, changed or not.
    Write(&TutorialData::FirstMatchingStepsCount, int32_t{value});
}
bool Tutorial::IsFirstOpen() { return Record().IsFirstOpen; }
void Tutorial::SetIsFirstOpen(bool value) { Write(&TutorialData::IsFirstOpen, value); }
bool Tutorial::IsMovieTutorialCompleted() { return Record().IsMovieTutorialCompleted; }
void Tutorial::SetIsMovieTutorialCompleted(bool value) {
    Write(&TutorialData::IsMovieTutorialCompleted, value);
}
bool Tutorial::TournamentDataCreated() { return Record().TournamentDataCreated; }
void Tutorial::SetTournamentDataCreated(bool value) { Write(&TutorialData::TournamentDataCreated, value); }
int Tutorial::TournamentFlag() { return Record().TournamentFlag; }
void Tutorial::SetTournamentFlag(int value) { Write(&TutorialData::TournamentFlag, int32_t{value}); }

} // namespace Marvolt::Brickmoor::Tutorials
