#pragma once
// Sample records of the tutorial's saved classes, for their golden files and round trips.

#include "tutorials/TutorialData.h"

#include <memory>

namespace tutorials_testing {

// A player in the middle of the first-run sequence: comics seen, tutorial tournament at its
// fourth step, two booster lessons done, a place gained in the position-up lesson.
inline std::shared_ptr<TutorialData> MakeSampleTutorialData() {
    auto data = std::make_shared<TutorialData>();
    data->IsFirstCloseWindowBeforeTutorials = true;
    data->SwipeCompleted = true;
    data->ShuffleTutorialCompleted = true;
    data->UndoTutorialCompleted = true;
    data->PositionUpCount = 2;
    data->FirstMatchingStepsCount = -7;
    data->IsFirstOpen = false;
    data->TournamentDataCreated = true;
    data->TournamentFlag = 4;
    return data;
}

} // namespace tutorials_testing
