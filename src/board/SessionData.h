#pragma once
// The saved move counter: the moves of the current game, the boosters taken for a rewarded
// video in it, and the games started since the first-run tutorial.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class SessionData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    int32_t steps = 0;
    int32_t countVideoForUseUndo = 0;
    int32_t countVideoForUseShuffle = 0;
    int32_t countVideoForUseDestroy = 0;
    int32_t countVideoForUseChange = 0;
    int32_t sessionsPlayedCount = 0;

    NRBF_RECORD("SessionData")
    template <class F> static void NrbfFields(F& f) {
        f("steps", &SessionData::steps);
        f("countVideoForUseUndo", &SessionData::countVideoForUseUndo);
        f("countVideoForUseShuffle", &SessionData::countVideoForUseShuffle);
        f("countVideoForUseDestroy", &SessionData::countVideoForUseDestroy);
        f("countVideoForUseChange", &SessionData::countVideoForUseChange);
        f("sessionsPlayedCount", &SessionData::sessionsPlayedCount);
    }
};
