#pragma once
// The daily tournament as it is kept: the player's id in the league table, the ids of the
// running and the last claimed tournament, whether the running one has ended unclaimed, its
// start on the network clock, and the final place of every league the player has left
// upwards (entry 0 for Bootcamp, 1 for Quella, and so on).

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TournamentData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order.
    // "0" after the local registration, a social id after a login; none = not registered.
    std::optional<std::string> PlayerId;
    // Every table build sets it to 0.
    std::optional<int64_t> TournamentId;
    std::optional<int64_t> TournamentIdCompleted;
    bool IsTournamentEnded = false;
    Marvolt::Nrbf::DateTime StartTime;
    std::vector<int32_t> CompletedTournamentPlaceList;

    NRBF_RECORD("TournamentData")
    template <class F> static void NrbfFields(F& f) {
        f("PlayerId", &TournamentData::PlayerId);
        f("TournamentId", &TournamentData::TournamentId);
        f("TournamentIdCompleted", &TournamentData::TournamentIdCompleted);
        f("IsTournamentEnded", &TournamentData::IsTournamentEnded);
        f("StartTime", &TournamentData::StartTime);
        f("CompletedTournamentPlaceList", &TournamentData::CompletedTournamentPlaceList);
    }
};
