#pragma once
// The saved step counters of the running game: the number of the current step in the whole
// game and how many of the game's steps were hero repaints. The position in this launch's
// timeline is kept beside them but not saved.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class ProgressInfo : public Marvolt::Data::Data {
public:
    // The current step's number in the whole game, across relaunches: 0 for the first
    // board, -1 before it.
    int32_t stepSession = -1;
    // The current step's position in this launch's timeline; -1 before the first board, 0
    // after a load (it is not saved).
    int32_t stepLaunch = -1;
    // How many of the game's steps are hero repaint steps (they are not moves).
    int32_t _repaintSteps = 0;

    NRBF_RECORD("ProgressInfo")
    template <class F> static void NrbfFields(F& f) {
        f("stepSession", &ProgressInfo::stepSession);
        f.NotSaved(&ProgressInfo::stepLaunch);
        f("_repaintSteps", &ProgressInfo::_repaintSteps);
    }
};
