#pragma once
// What analytics keeps across runs: the launch counter and the best final score.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>

class AnalyticsData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order; the values are those of a fresh record.
    int32_t BestRank = 999999;
    float BestScore = 0;
    // Launches that reached the loading stage.
    int32_t SessionNumber = 0;

    NRBF_RECORD("AnalyticsData")
    template <class F> static void NrbfFields(F& f) {
        f("BestRank", &AnalyticsData::BestRank);
        f("BestScore", &AnalyticsData::BestScore);
        f("SessionNumber", &AnalyticsData::SessionNumber);
    }
};
