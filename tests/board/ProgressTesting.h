#pragma once
// The saved progress's start-up read for tests: started, its worker waited for, and frames
// stepped until its completion has come on the main thread.

#include "board/Progress.h"
#include "foundation/MainThreadHelper.h"

namespace board_testing {

// False when the completion did not come within a few frames.
template <class StepFrame> bool LoadProgress(StepFrame step) {
    Marvolt::MainThreadHelper::Instance()->Init();
    bool done = false;
    Brickmoor::Progress::Instance().LoadingData([&] { done = true; });
    Brickmoor::Progress::Instance().WaitForLoader();
    for (int i = 0; i < 3 && !done; ++i)
        step();
    return done;
}

} // namespace board_testing
