#pragma once
// The saved flags and counters of the first-run sequence and of the one-time lessons that
// follow it; the rest of the game reads them as gates through Tutorial.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"
#include "tutorials/Level.h"

#include <cstdint>
#include <deque>
#include <memory>

class TutorialData : public Marvolt::Data::Data {
public:
    using Level = Marvolt::Brickmoor::Tutorials::Level;

    // Saved fields, in their saved order; the defaults are those of a first launch.
    bool IsComplete = false;
    bool IsGiftGiven = false;
    bool IsFirstStartGameBeforeTutorials = true;
    bool IsFirstCloseWindowBeforeTutorials = false;
    bool IsTournamentComplete = false;
    bool IsTournamentPositionUpComplete = false;
    bool IsFirstMatchingHelpComplete = false;
    bool SwipeCompleted = false;
    bool ShuffleTutorialCompleted = false;
    bool DestroyTutorialCompleted = false;
    bool UndoTutorialCompleted = false;
    bool ChangeTutorialCompleted = false;
    bool IsEasyMissionCompleted = false;
    int32_t PositionUpCount = 0;
    int32_t FirstMatchingStepsCount = 0;
    bool IsFirstOpen = true;
    bool IsMovieTutorialCompleted = false;
    bool TournamentDataCreated = false;
    int32_t TournamentFlag = 1;
    // The tutorial levels still to play; never saved.
    std::deque<std::shared_ptr<Level>> Levels;

    // The next level to play, taken off the queue; null once the first-run sequence is
    // complete or when no level waits.
    std::shared_ptr<Level> NextLevel();

    NRBF_RECORD("TutorialData")
    template <class F> static void NrbfFields(F& f) {
        f("IsComplete", &TutorialData::IsComplete);
        f("IsGiftGiven", &TutorialData::IsGiftGiven);
        f("IsFirstStartGameBeforeTutorials", &TutorialData::IsFirstStartGameBeforeTutorials);
        f("IsFirstCloseWindowBeforeTutorials", &TutorialData::IsFirstCloseWindowBeforeTutorials);
        f("IsTournamentComplete", &TutorialData::IsTournamentComplete);
        f("IsTournamentPositionUpComplete", &TutorialData::IsTournamentPositionUpComplete);
        f("IsFirstMatchingHelpComplete", &TutorialData::IsFirstMatchingHelpComplete);
        f("SwipeCompleted", &TutorialData::SwipeCompleted);
        f("ShuffleTutorialCompleted", &TutorialData::ShuffleTutorialCompleted);
        f("DestroyTutorialCompleted", &TutorialData::DestroyTutorialCompleted);
        f("UndoTutorialCompleted", &TutorialData::UndoTutorialCompleted);
        f("ChangeTutorialCompleted", &TutorialData::ChangeTutorialCompleted);
        f("IsEasyMissionCompleted", &TutorialData::IsEasyMissionCompleted);
        f("PositionUpCount", &TutorialData::PositionUpCount);
        f("FirstMatchingStepsCount", &TutorialData::FirstMatchingStepsCount);
        f("IsFirstOpen", &TutorialData::IsFirstOpen);
        f("IsMovieTutorialCompleted", &TutorialData::IsMovieTutorialCompleted);
        f("TournamentDataCreated", &TutorialData::TournamentDataCreated);
        f("TournamentFlag", &TutorialData::TournamentFlag);
        f.NotSaved(&TutorialData::Levels);
    }
};
